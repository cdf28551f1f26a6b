#include "RunGame.h"

#include "GameFrameworkLoader.h"

#include <platform/AutoreleasePool.h>
#include <platform/NSString.h>
#include <platform/Message.h>

#include <cstdio>

using platform::NSString;
using platform::Object;
using platform::RefPtr;
using platform::sel;
using platform::send;

namespace {

void reportMissingGameFramework()
{
    const RefPtr<Object> path = GameFrameworkPath();
    const NSString* text = NSString::from(path.get());
    std::fprintf(stderr,
                 "Game: the game framework could not be started from %s: no bundle there, or its code did not "
                 "load, or it defines no principal class, or that class answers no instance to getInstance\n",
                 text ? text->text().c_str() : "Frameworks/GameFramework.framework (no main bundle)");
}

} // namespace

int RunGame(int argc, char* argv[])
{
    void* const scope = objc_autoreleasePoolPush();
    RefPtr<Object> game = LoadGameFramework();
    if (!game) {
        reportMissingGameFramework();
        objc_autoreleasePoolPop(scope);
        return 1;
    }
    // The main loop's answer is not used. Should the loop throw, `game` gives its reference up on the
    // way out and the scope stays open.
    send<int>(game, sel("runUIApplicationMainWithArgc:argv:"), argc, argv);
    game = nullptr;
    objc_autoreleasePoolPop(scope);
    return 0;
}
