#pragma once

#include <platform/Class.h>
#include <platform/Export.h>
#include <platform/NSString.h>
#include <platform/RefPtr.h>

#include <string>

namespace platform {

// A directory whose code, if any, is the file named after the directory without its extension
// (Name.framework/Name).
// Class messages: +mainBundle -> Object*, the directory that holds the running executable;
//                 +bundleWithPath: (Object* path) -> Object*, the bundle of that directory, or nil;
//                 a relative path counts from the working directory.
// Messages: -bundlePath -> Object*; -isLoaded -> bool, whether the code is mapped into the process;
//           -load -> bool, maps the code; -principalClass -> Object*, the first class the code defined.
class PLATFORM_API NSBundle final : public Object {
public:
    static Class& classObject();

private:
    explicit NSBundle(RefPtr<NSString> path);

    static Object* mainBundle();
    static Object* bundleWithPath(Object* path);
    Object* bundlePath() const;
    bool isLoaded() const;
    bool load();
    Object* principalClass() const;

    static Class& class_;
    RefPtr<NSString> path_;
    std::string codePath_;
};

} // namespace platform
