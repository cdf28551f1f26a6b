#pragma once

#include <filesystem>

// A fresh folder for code that this process loads. It is removed when the process ends, not at the end
// of the test: loaded code stays mapped until then, and the dynamic loader knows a loaded file by its
// device and inode, which a file made after a removal could reuse.
std::filesystem::path makeFolderForLoadedCode();
