#include "GameFrameworkLoader.h"

#include <platform/ExecutableHeader.h>
#include <platform/NSBundle.h>
#include <platform/NSString.h>
#include <platform/Message.h>

using platform::NSBundle;
using platform::NSString;
using platform::Object;
using platform::RefPtr;
using platform::sel;
using platform::send;

namespace {

// Appended as plain text, not as a path component. Made before main, so using it takes no guard.
NSString& frameworkRelativePath = NSString::constant("/Frameworks/GameFramework.framework");

} // namespace

// Each reference is given up as soon as the next answer has arrived; while an exception passes, the
// holders give up whatever is held at that moment.
RefPtr<Object> GameFrameworkPath()
{
    RefPtr<Object> mainBundle = send<Object*>(&NSBundle::classObject(), sel("mainBundle"));
    RefPtr<Object> bundlePath = send<Object*>(mainBundle, sel("bundlePath"));
    mainBundle = nullptr;
    return send<Object*>(bundlePath, sel("stringByAppendingString:"), &frameworkRelativePath);
}

// Answers that can be nil flow on untested: a message to nil does nothing and answers nil or no.
Object* LoadGameFramework()
{
    RefPtr<Object> frameworkPath = GameFrameworkPath();
    RefPtr<Object> frameworkBundle =
        send<Object*>(&NSBundle::classObject(), sel("bundleWithPath:"), frameworkPath.get());

    // A failed load needs no test of its own: the bundle then has no principal class.
    if (!send<bool>(frameworkBundle, sel("isLoaded")))
        send<bool>(frameworkBundle, sel("load"));

    Object* principalClass = send<Object*>(frameworkBundle, sel("principalClass"));
    RefPtr<Object> game = send<Object*>(principalClass, sel("getInstance"));

    // Only whether a controller exists matters; its reference is given up at once.
    const bool hasAppController =
        static_cast<bool>(RefPtr<Object>(send<Object*>(game, sel("appController"))));
    if (!hasAppController)
        send<void>(game, sel("setExecuteHeader:"), static_cast<const void*>(&_mh_execute_header));

    frameworkBundle = nullptr;
    frameworkPath = nullptr;
    return game.autorelease();
}
