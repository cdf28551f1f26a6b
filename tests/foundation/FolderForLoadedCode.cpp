#include "FolderForLoadedCode.h"

#include "TemporaryFolder.h"

#include <deque>

std::filesystem::path makeFolderForLoadedCode()
{
    // Destroyed, and so removed, at exit.
    static std::deque<TemporaryFolder> folders;
    return folders.emplace_back().path();
}
