#include "LoadedImages.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>

namespace platform {

namespace {

// The executable's entry carries no name; the kernel knows its file. A name without a slash is no file
// (the kernel's virtual shared object).
std::optional<FileIdentity> identityOfImageNamed(const char* name)
{
    if (name[0] == '\0')
        return identityOfFile("/proc/self/exe");
    if (!std::strchr(name, '/'))
        return std::nullopt;
    return identityOfFile(name);
}

} // namespace

std::optional<FileIdentity> identityOfFile(const char* path)
{
    struct stat status{};
    if (stat(path, &status) != 0)
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

// The dynamic loader holds its lock while it lists the images, so none comes or goes meanwhile.
bool isMappedImage(const FileIdentity& file)
{
    const auto isThatFile = [](dl_phdr_info* image, std::size_t, void* wanted) -> int {
        return identityOfImageNamed(image->dlpi_name) == *static_cast<const FileIdentity*>(wanted);
    };
    return dl_iterate_phdr(isThatFile, const_cast<FileIdentity*>(&file)) != 0;
}

std::optional<FileIdentity> identityOfImageContaining(const void* address)
{
    dl_find_object found{};
    if (_dl_find_object(const_cast<void*>(address), &found) != 0)
        return std::nullopt;
    return identityOfImageNamed(found.dlfo_link_map->l_name);
}

// Loaded code stays for the rest of the process: classes it defined may be in use anywhere.
bool loadImage(const std::string& path)
{
    return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL) != nullptr;
}

std::string executablePath()
{
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length <= 0 || static_cast<std::size_t>(length) == sizeof buffer)
        return {};
    return std::string(buffer, static_cast<std::size_t>(length));
}

} // namespace platform
