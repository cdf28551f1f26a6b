/*
 * Tests principalClass on bundles. It is null before loading and is the first class the code
 * defines once the code loads. For a framework linked at start-up it is that framework's first
 * class, and it is null for code that defines no class. definedByFile ties a class to the file
 * whose code defined it.
 */
#include "AutoreleaseScope.h"
#include "BundleMessages.h"
#include "FolderForLoadedCode.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Whether the class was defined by the code in that file, and not by another copy of it.
bool definedByFile(const platform::Class& definedClass, const fs::path& file)
{
    // dladdr finds the image that holds the class's image address; that image's file and the
    // wanted file are compared by device and inode, so a link matches but a copy does not.
    Dl_info image{};
    struct stat imageFile{};
    struct stat wanted{};
    return dladdr(definedClass.image(), &image) != 0 && stat(image.dli_fname, &imageFile) == 0 &&
           stat(file.c_str(), &wanted) == 0 && imageFile.st_dev == wanted.st_dev &&
           imageFile.st_ino == wanted.st_ino;
}

class PrincipalClass : public testing::Test {
protected:
    const AutoreleaseScope scope_;
    const fs::path folder_ = makeFolderForLoadedCode();
};

TEST_F(PrincipalClass, IsTheFirstClassTheCodeDefinedOnceItIsLoaded)
{
    const fs::path bundleFolder = makeBundle(folder_ / "Two.framework", TWO_CLASSES_CODE);
    platform::Object* bundle = bundleWithPath(bundleFolder);
    // Before load is sent, principalClass answers null.
    EXPECT_EQ(principalClassOf(bundle), nullptr);

    ASSERT_TRUE(load(bundle));
    const platform::Class* principalClass = principalClassOf(bundle);
    ASSERT_NE(principalClass, nullptr);
    // FirstOfTwo is defined before SecondOfTwo when the code loads, so it is the principal class.
    EXPECT_EQ(principalClass->name(), "FirstOfTwo");
    EXPECT_TRUE(definedByFile(*principalClass, bundleFolder / "Two"));
}

TEST_F(PrincipalClass, OfCodeLinkedAtStartUpIsItsFirstClass)
{
    // No load is sent, because code linked at start-up has already defined its class.
    const platform::Class* principalClass = principalClassOf(bundleWithPath(LINKED_FRAMEWORK_DIR));
    ASSERT_NE(principalClass, nullptr);
    EXPECT_EQ(principalClass->name(), "LinkedFrameworkClass");
}

TEST_F(PrincipalClass, IsNilWhenTheCodeDefinesNone)
{
    platform::Object* bundle = bundleWithPath(makeBundle(folder_ / "NoClass.framework", NO_CLASS_CODE));
    ASSERT_TRUE(load(bundle));
    EXPECT_EQ(principalClassOf(bundle), nullptr);
}

} // namespace
