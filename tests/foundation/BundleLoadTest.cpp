/*
 * Tests loading framework bundles through the bundle messages. Code linked at start-up counts as
 * loaded under any path. A file that is already loaded is recognised by the file itself, whether
 * it is reached through symlinks, hard links or untidy paths. Each kind of broken code makes load
 * answer no. Each fixture opens an autorelease scope for autoreleased answers and gets a fresh
 * folder that lives until the process exits, so no loaded file is removed while it is still
 * mapped.
 */
#include "AutoreleaseScope.h"
#include "BundleMessages.h"
#include "FolderForLoadedCode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class BundleLoading : public testing::Test {
protected:
    const AutoreleaseScope scope_;
    const fs::path folder_ = makeFolderForLoadedCode();
};

TEST_F(BundleLoading, CodeLinkedAtStartUpIsLoadedAlready)
{
    const fs::path linked = LINKED_FRAMEWORK_DIR;
    // The second path reaches the linked framework through a symlink to its parent folder, so the
    // bundle must count as loaded whatever path names it.
    fs::create_directory_symlink(linked.parent_path(), folder_ / "parent-link");

    for (const fs::path& path : {linked, folder_ / "parent-link" / linked.filename()}) {
        SCOPED_TRACE(path);
        platform::Object* bundle = bundleWithPath(path);
        ASSERT_NE(bundle, nullptr);
        EXPECT_TRUE(isLoaded(bundle));
        // Sending load to code that is already loaded must answer yes rather than fail.
        EXPECT_TRUE(load(bundle));
    }
}

// Any path to the loaded file counts, and only that file: a copy of it is another file.
TEST_F(BundleLoading, IsLoadedJudgesByTheFileNotByThePath)
{
    const fs::path real = makeBundle(folder_ / "real" / "Two.framework", TWO_CLASSES_CODE);
    platform::Object* realBundle = bundleWithPath(real);
    ASSERT_TRUE(load(realBundle));
    const platform::Class* principalClass = principalClassOf(realBundle);
    ASSERT_NE(principalClass, nullptr);

    // Five aliases follow: a symlinked parent folder, a symlinked bundle folder, a bundle whose
    // code is a hard link to the real file, one whose code is a symlink to it, and a path with a
    // doubled slash and a dot component.
    fs::create_directory_symlink(folder_ / "real", folder_ / "parent-link");
    fs::create_directory(folder_ / "folder-link");
    fs::create_directory_symlink(real, folder_ / "folder-link" / "Two.framework");
    fs::create_directories(folder_ / "hard" / "Two.framework");
    fs::create_hard_link(real / "Two", folder_ / "hard" / "Two.framework" / "Two");
    fs::create_directories(folder_ / "code-link" / "Two.framework");
    fs::create_symlink(real / "Two", folder_ / "code-link" / "Two.framework" / "Two");

    const std::string aliases[] = {
        folder_ / "parent-link" / "Two.framework",
        folder_ / "folder-link" / "Two.framework",
        folder_ / "hard" / "Two.framework",
        folder_ / "code-link" / "Two.framework",
        folder_.string() + "//real/./Two.framework",
    };
    for (const std::string& alias : aliases) {
        SCOPED_TRACE(alias);
        platform::Object* bundle = bundleWithPath(alias);
        ASSERT_NE(bundle, nullptr);
        EXPECT_TRUE(isLoaded(bundle));
        // Each alias must give back the very class object that was defined when the real file
        // loaded, not a second definition.
        EXPECT_EQ(principalClassOf(bundle), principalClass);
    }

    // A byte-for-byte copy is a separate file with its own inode, so it is not loaded and has no
    // principal class.
    platform::Object* copy = bundleWithPath(makeBundle(folder_ / "copy" / "Two.framework", real / "Two"));
    EXPECT_FALSE(isLoaded(copy));
    EXPECT_EQ(principalClassOf(copy), nullptr);
}

// Each way of failing leaves the bundle unloaded and this process running.
struct BrokenCode {
    const char* name;
    void (*place)(const fs::path& codeFile);
};

// Each entry puts something at the bundle's code path: nothing at all, an empty file, a file that
// starts with the ELF magic but is text after it, or a real library that needs a symbol no image
// defines.
const BrokenCode brokenCode[] = {
    {"Missing", [](const fs::path&) {}},
    {"Empty", [](const fs::path& codeFile) { std::ofstream{codeFile}; }},
    {"NotASharedObject", [](const fs::path& codeFile) { std::ofstream{codeFile} << "\x7f" "ELF, or so it claims"; }},
    {"UnresolvedSymbol", [](const fs::path& codeFile) { fs::copy_file(UNRESOLVED_SYMBOL_CODE, codeFile); }},
};

class FailedLoad : public BundleLoading, public testing::WithParamInterface<BrokenCode> {};

TEST_P(FailedLoad, AnswersNoAndLeavesTheBundleUnloaded)
{
    const fs::path bundleFolder = folder_ / "Broken.framework";
    fs::create_directory(bundleFolder);
    // The code file is named "Broken", the folder name without its extension, which is where a
    // bundle's code is looked for.
    GetParam().place(bundleFolder / "Broken");

    platform::Object* bundle = bundleWithPath(bundleFolder);
    ASSERT_NE(bundle, nullptr);
    EXPECT_FALSE(isLoaded(bundle));
    EXPECT_FALSE(load(bundle));
    // isLoaded is asked again after the failed load, so a failure must not leave the bundle marked
    // as loaded.
    EXPECT_FALSE(isLoaded(bundle));
    EXPECT_EQ(principalClassOf(bundle), nullptr);
}

// The name generator names each instantiated case after the name field of its entry.
INSTANTIATE_TEST_SUITE_P(, FailedLoad, testing::ValuesIn(brokenCode),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
