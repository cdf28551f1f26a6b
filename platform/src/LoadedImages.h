#pragma once

#include <string>

namespace platform {

// An image mapped into this process: the executable or a shared object. Null means none.
using LoadedImage = const void*;

// The mapped image whose file is the file at path, judged by the file's identity (device and inode),
// so any path to it counts: a symlink, a doubled slash. Null when the file is not mapped or not there.
LoadedImage findLoadedImage(const std::string& path);

// The mapped image that holds address, or null.
LoadedImage imageContaining(const void* address);

// Maps the shared object at path, binding every symbol now. On failure nothing stays mapped and
// error says why.
bool loadImage(const std::string& path, std::string& error);

// The executable's file as the kernel records it, symlinks resolved; empty if the kernel does not say.
std::string executablePath();

} // namespace platform
