#include "LoadedImages.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>

namespace platform {

namespace {

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}


} // namespace

LoadedImage findLoadedImage(const std::string& path)
{
    struct stat wanted{};
    if (stat(path.c_str(), &wanted) != 0)
        return nullptr;
    for (const link_map* image = _r_debug.r_map; image; image = image->l_next) {
        // The executable's entry carries no name; the kernel knows its file. A name without a slash is
        // no file (the kernel's virtual shared object).
        const char* file = image->l_name[0] != '\0' ? image->l_name : "/proc/self/exe";
        if (!std::strchr(file, '/'))
            continue;
        struct stat mapped{};
        if (stat(file, &mapped) == 0 && sameFile(mapped, wanted))
            return image;
    }
    return nullptr;
}

LoadedImage imageContaining(const void* address)
{
    dl_find_object found{};
    if (_dl_find_object(const_cast<void*>(address), &found) != 0)
        return nullptr;
    return found.dlfo_link_map;
}

bool loadImage(const std::string& path, std::string& error)
{
    // Loaded code stays for the rest of the process: classes it defined may be in use anywhere.
    if (dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
        return true;
    const char* reason = dlerror();
    error = reason ? reason : "unknown dynamic loader error";
    return false;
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
