#pragma once

// The running executable's own header, at the address where it is mapped in this run. The static linker
// defines it as __ehdr_start, as a place in the image, so every kind of reference to it is relocated.
// In a shared object the same name gives that object's own header.
struct ExecutableHeader;
extern "C" __attribute__((visibility("hidden"))) const ExecutableHeader _mh_execute_header __asm__("__ehdr_start");
