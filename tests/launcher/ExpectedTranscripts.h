#pragma once

#include "Stage.h"

#include <initializer_list>

namespace launcher_test {

inline Transcript concat(std::initializer_list<Transcript> parts)
{
    Transcript joined;
    for (const Transcript& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// The loader on a fresh stage up to the framework bundle's arrival: the main bundle at "/Game.app".
inline Transcript untilBundleWithPath()
{
    return {"[NSBundle mainBundle]",
            "retain main bundle",
            "[main bundle bundlePath]",
            "retain bundle path",
            "release main bundle",
            "[bundle path stringByAppendingString: \"/Frameworks/GameFramework.framework\"]",
            "retain framework path",
            "release bundle path",
            "[NSBundle bundleWithPath: \"/Game.app/Frameworks/GameFramework.framework\"]"};
}

// The whole load on a fresh stage: the framework not loaded yet, the game without a controller.
inline Transcript freshStageLoad()
{
    return concat({untilBundleWithPath(),
                   {"retain framework bundle", "[framework bundle isLoaded]", "[framework bundle load]",
                    "[framework bundle principalClass]", "[principal class getInstance]", "retain game",
                    "[game appController]", "[game setExecuteHeader: executable header]", "release framework bundle",
                    "release framework path", "autorelease game"}});
}

} // namespace launcher_test
