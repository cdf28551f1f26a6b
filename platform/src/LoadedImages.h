#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace platform {

// Which file a path leads to, whatever the path's text: a symlink or a doubled slash lead to the same.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

std::optional<FileIdentity> identityOfFile(const char* path);

// Whether the file is mapped into this process as an image: the executable or a shared object.
bool isMappedImage(const FileIdentity&);

// The file of the mapped image that holds address.
std::optional<FileIdentity> identityOfImageContaining(const void* address);

// Maps the shared object at path, binding every symbol now. On failure nothing stays mapped.
bool loadImage(const std::string& path);

// The executable's file as the kernel records it, symlinks resolved; empty if the kernel does not say.
std::string executablePath();

} // namespace platform
