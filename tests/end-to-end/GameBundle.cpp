/*
 * Lays out test bundles by copying files the build produced, whose paths reach this code as macros
 * such as GAME_EXECUTABLE and RECORDING_FRAMEWORK.
 */
#include "GameBundle.h"

namespace fs = std::filesystem;

fs::path builtFramework(TestFramework framework)
{
    switch (framework) {
    case TestFramework::recording:
        return RECORDING_FRAMEWORK;
    case TestFramework::controllerFromStart:
        return CONTROLLER_FROM_START_FRAMEWORK;
    case TestFramework::throwingMainLoop:
        return THROWING_MAIN_LOOP_FRAMEWORK;
    case TestFramework::noInstance:
        return NO_INSTANCE_FRAMEWORK;
    case TestFramework::noClass:
        return NO_CLASS_FRAMEWORK;
    }
    // Reached only for a value outside the enumeration; copying from the empty path then fails in
    // makeGameBundle.
    return {};
}

fs::path builtGameExecutable()
{
    return GAME_EXECUTABLE;
}

GameBundle makeGameBundle(const fs::path& parent, TestFramework framework)
{
    const fs::path app = parent / "Game.app";
    const GameBundle bundle{app / "Game", app / "Frameworks/GameFramework.framework/GameFramework",
                            app / "Frameworks/libplatform.so"};
    fs::create_directories(bundle.framework.parent_path());
    // copy_file with default options throws if the target exists, so each bundle needs a parent
    // folder of its own.
    fs::copy_file(GAME_EXECUTABLE, bundle.executable);
    fs::copy_file(PLATFORM_LIBRARY, bundle.platformLibrary);
    fs::copy_file(builtFramework(framework), bundle.framework);
    return bundle;
}
