#pragma once

// The running executable's own header, at the address where it is mapped in this run. Every executable
// that links the platform library gets this symbol from the linker; shared objects do not have it.
struct ExecutableHeader;
extern "C" __attribute__((visibility("hidden"))) const ExecutableHeader _mh_execute_header;
