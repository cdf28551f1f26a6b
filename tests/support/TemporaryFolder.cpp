/*
 * Makes a uniquely named folder under the system temporary directory and removes it recursively on
 * destruction.
 */
#include "TemporaryFolder.h"

#include <errno.h>
#include <stdlib.h>

#include <string>
#include <system_error>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder()
{
    const std::string name = std::string(program_invocation_short_name) + "-XXXXXX";
    std::string pattern = (fs::temp_directory_path() / name).string();
    // mkdtemp overwrites the trailing XXXXXX in place, so pattern then holds the real name.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    path_ = fs::canonical(pattern);
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}
