/*
 * Tests what bundleWithPath answers for a given path. It answers null when no folder stands there,
 * and it completes a relative path against the working directory. For several spellings of a real
 * bundle folder, it answers a bundle whose path is the folder's own and whose code loads.
 */
#include "AutoreleaseScope.h"
#include "BundleMessages.h"
#include "FolderForLoadedCode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class BundleWithPath : public testing::Test {
protected:
    const AutoreleaseScope scope_;
    const std::filesystem::path folder_ = makeFolderForLoadedCode();
};

TEST_F(BundleWithPath, AnswersNilWithoutAFolderThere)
{
    // There are three kinds of non-folder: a regular file, a symlink to that file and a symlink
    // whose target does not exist; the missing folder and the file are also asked with a trailing
    // slash.
    std::ofstream(folder_ / "File.framework") << "a file, not a folder";
    std::filesystem::create_symlink(folder_ / "File.framework", folder_ / "FileLink.framework");
    std::filesystem::create_symlink(folder_ / "Missing.framework", folder_ / "Dangling.framework");
    for (const char* name :
         {"Missing.framework", "Missing.framework/", "File.framework", "File.framework/", "FileLink.framework",
          "Dangling.framework"}) {
        // Streaming the name makes a failure show which path was wrongly answered with a bundle.
        EXPECT_EQ(bundleWithPath(folder_.string() + "/" + name), nullptr) << name;
    }
}

TEST_F(BundleWithPath, CompletesARelativePathFromTheWorkingDirectory)
{
    std::filesystem::create_directory(folder_ / "Relative.framework");
    const std::filesystem::path previous = std::filesystem::current_path();
    // The working directory is changed only around the call and restored before any assertion, so
    // a failing check cannot leave later tests running in the temporary folder.
    std::filesystem::current_path(folder_);
    platform::Object* bundle = bundleWithPath("Relative.framework/");
    std::filesystem::current_path(previous);

    ASSERT_NE(bundle, nullptr);
    // bundlePath answers the absolute path, with the trailing slash dropped.
    EXPECT_EQ(bundlePathOf(bundle), (folder_ / "Relative.framework").string());
}

struct PathShape {
    const char* name;
    const char* folder;
    const char* asked;
};

// folder is the folder created and asked is the path sent; the trailing-slash cases expect an
// answer without the slashes, and the others check that spaces, including a doubled one, and
// non-ASCII characters come back unchanged.
const PathShape pathShapes[] = {
    {"Plain", "Plain.framework", "Plain.framework"},
    {"TrailingSlash", "Plain.framework", "Plain.framework/"},
    {"TrailingSlashes", "Plain.framework", "Plain.framework//"},
    {"Spaces", "With  Some Spaces .framework", "With  Some Spaces .framework"},
    {"NonAscii", "Spiel über 游戏 ✓.framework", "Spiel über 游戏 ✓.framework"},
};

class BundleWithPathShape : public BundleWithPath, public testing::WithParamInterface<PathShape> {};

TEST_P(BundleWithPathShape, FindsTheFolderAndLoadsItsCode)
{
    const std::filesystem::path bundleFolder = makeBundle(folder_ / GetParam().folder, TWO_CLASSES_CODE);

    platform::Object* bundle = bundleWithPath(folder_.string() + "/" + GetParam().asked);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundlePathOf(bundle), bundleFolder.string());
    // A bundle found by path is not loaded until load is sent.
    EXPECT_FALSE(isLoaded(bundle));
    EXPECT_TRUE(load(bundle));
    EXPECT_TRUE(isLoaded(bundle));
}

INSTANTIATE_TEST_SUITE_P(, BundleWithPathShape, testing::ValuesIn(pathShapes),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
