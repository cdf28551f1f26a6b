/*
 * Implements NSBundle: a folder whose code sits in a file named after the folder, which can be
 * found, mapped into the process and asked for the first class it defined. Each bundle keeps its
 * folder as an NSString and derives the code path once, at construction. isLoaded, load and
 * principalClass all work from that code path through device and inode. A symlinked or differently
 * spelled path therefore still matches the file the dynamic loader mapped.
 */
#include <platform/NSBundle.h>

#include "ClassRegistry.h"
#include "LoadedImages.h"

#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace platform {

namespace {

// The full path, without the trailing slashes that would hide the folder's name.
std::string fullPath(std::string path)
{
    // A relative path is put under the working directory; if that cannot be read, the path stays
    // relative instead of failing.
    if (!path.empty() && path.front() != '/') {
        std::error_code noWorkingDirectory;
        const std::filesystem::path workingDirectory = std::filesystem::current_path(noWorkingDirectory);
        if (!noWorkingDirectory)
            path = workingDirectory.string() + "/" + path;
    }
    // A lone "/" is kept so that the root never becomes empty; "/games/Game.app//" becomes
    // "/games/Game.app".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// Name.framework holds its code in Name.framework/Name.
std::string codePathOf(const std::string& bundlePath)
{
    std::string_view folder(bundlePath);
    // With no slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole text is the
    // folder name.
    folder.remove_prefix(folder.find_last_of('/') + 1);
    const auto dot = folder.find_last_of('.');
    // A leading dot, as in ".hidden", is part of the name; "/a/Game.framework" gives "Game" and so
    // the code path "/a/Game.framework/Game".
    if (dot != std::string_view::npos && dot != 0)
        folder.remove_suffix(folder.size() - dot);
    std::string codePath;
    codePath.reserve(bundlePath.size() + 1 + folder.size());
    return codePath.append(bundlePath).append(1, '/').append(folder);
}

bool isDirectory(const std::string& path)
{
    struct stat status{};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

Class& NSBundle::class_ = ClassBuilder<NSBundle>("NSBundle")
                              .classMethod<&NSBundle::mainBundle>("mainBundle")
                              .classMethod<&NSBundle::bundleWithPath>("bundleWithPath:")
                              .instanceMethod<&NSBundle::bundlePath>("bundlePath")
                              .instanceMethod<&NSBundle::isLoaded>("isLoaded")
                              .instanceMethod<&NSBundle::load>("load")
                              .instanceMethod<&NSBundle::principalClass>("principalClass")
                              .define();

Class& NSBundle::classObject()
{
    return class_;
}

NSBundle::NSBundle(RefPtr<NSString> path) : Object(class_), path_(std::move(path)), codePath_(codePathOf(path_->text()))
{
}

// The folder of the executable as the kernel records it: argv[0], the working directory and the
// environment can all lie about where the process came from. Its one reference is never given up.
Object* NSBundle::mainBundle()
{
    static NSBundle* const main = []() -> NSBundle* {
        const std::string executable = executablePath();
        if (executable.empty())
            return nullptr;
        // For "/Game" the part before the last slash is empty, hence the "/" fallback below.
        const std::string folder = executable.substr(0, executable.find_last_of('/'));
        return new NSBundle(NSString::create(folder.empty() ? "/" : folder));
    }();
    return main;
}

Object* NSBundle::bundleWithPath(Object* path)
{
    // A nil path answers nil, as a message to nil would; a non-string path is the caller's error
    // and throws.
    if (!path)
        return nullptr;
    const NSString* text = NSString::from(path);
    if (!text)
        throw std::invalid_argument("+[NSBundle bundleWithPath:]: the argument is not a string");
    std::string folder = fullPath(text->text());
    if (!isDirectory(folder))
        return nullptr;
    return adoptRef(new NSBundle(NSString::create(std::move(folder)))).autorelease();
}

Object* NSBundle::bundlePath() const
{
    return path_.get();
}

bool NSBundle::isLoaded() const
{
    const std::optional<FileIdentity> code = identityOfFile(codePath_.c_str());
    return code && isMappedImage(*code);
}

bool NSBundle::load()
{
    // Answers true without calling dlopen when the code file is already mapped, even if it was
    // mapped under another path.
    if (isLoaded())
        return true;
    return loadImage(codePath_);
}

Object* NSBundle::principalClass() const
{
    const std::optional<FileIdentity> code = identityOfFile(codePath_.c_str());
    // A code file that cannot be examined defined no class, so the answer is nil.
    return code ? firstClassDefinedBy(*code) : nullptr;
}

} // namespace platform
