/*
 * Creates a uniquely named folder under the system temporary directory when constructed, keeps its
 * canonical path, and removes it with all its contents when destroyed, ignoring any error.
 */
#include "TemporaryFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <system_error>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = (fs::temp_directory_path() / "end-to-end-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    path_ = fs::canonical(pattern);
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}
