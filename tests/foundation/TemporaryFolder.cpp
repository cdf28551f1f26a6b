/*
 * Makes uniquely named folders under the system temporary directory and records each in a static
 * registry; the registry's destructor removes them all, with their contents, at process exit,
 * ignoring errors.
 */
#include "TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace {

class FoldersRemovedAtExit {
public:
    ~FoldersRemovedAtExit()
    {
        for (const std::filesystem::path& folder : folders_) {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    }

    void add(std::filesystem::path folder) { folders_.push_back(std::move(folder)); }

private:
    std::vector<std::filesystem::path> folders_;
};

FoldersRemovedAtExit foldersRemovedAtExit;

} // namespace

std::filesystem::path makeTemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "foundation-XXXXXX").string();
    // mkdtemp replaces the six X's in place in the string's buffer, so afterwards pattern holds
    // the created path.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    foldersRemovedAtExit.add(pattern);
    return pattern;
}
