#pragma once

#include <filesystem>

// A fresh folder, named after the test program, removed with everything in it when the object goes. Its
// path has no symlink in it, as the kernel reports executable paths that way.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
