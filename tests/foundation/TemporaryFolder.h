#pragma once

#include <filesystem>

// A new, empty folder that is removed when the process ends, not before: code loaded from it stays
// mapped until then, and the dynamic loader knows a loaded file by its device and inode, which a file
// created after a removal could reuse.
std::filesystem::path makeTemporaryFolder();
