#include "EndToEndTest.h"

namespace fs = std::filesystem;

namespace {

// How the bundle is placed and started; everything that is not named is as for a plain start.
struct Placement {
    const char* name;
    const char* bundleFolder;      // below the temporary folder
    const char* symlinkFolder;     // run through a symlink to Game made there, or nullptr
    const char* workingDirectory;  // below the temporary folder
    const char* programName;       // argv[0], or nullptr for the path that is run
    bool otherFrameworkOnLibraryPath;
};

class BundleLocationTest : public EndToEndTest, public ::testing::WithParamInterface<Placement> {};

// The bundle is where the kernel says the executable is, whatever the path used, the working
// directory, argv[0] or the environment suggest.
TEST_P(BundleLocationTest, TheBundlesOwnFrameworkRuns)
{
    const Placement& placement = GetParam();
    const GameBundle game = bundle(placement.bundleFolder, TestFramework::recording);
    Launch launch = launchOf(game, {});

    if (placement.symlinkFolder) {
        const fs::path folder = temporaryFolder() / placement.symlinkFolder;
        fs::create_directories(folder);
        launch.executable = folder / "Game";
        fs::create_symlink(game.executable, launch.executable);
    }
    launch.workingDirectory = temporaryFolder() / placement.workingDirectory;
    fs::create_directories(launch.workingDirectory);
    launch.arguments = {placement.programName ? placement.programName : launch.executable.string(), "--level=3"};
    if (placement.otherFrameworkOnLibraryPath)
        launch.environment = {"LD_LIBRARY_PATH=" + builtFramework(TestFramework::noInstance).parent_path().string()};

    const GameRun started = run(launch);

    expectQuietSuccess(started);
    expectBundleCodeRan(started.report, game);
    EXPECT_EQ(started.report.argv, launch.arguments);
}

INSTANTIATE_TEST_SUITE_P(
    , BundleLocationTest,
    ::testing::Values(Placement{"Plain", "game", nullptr, "", nullptr, false},
                      Placement{"ThroughSymlink", "game", "elsewhere", "", nullptr, false},
                      Placement{"FromOtherWorkingDirectory", "game", nullptr, "elsewhere", nullptr, false},
                      Placement{"WithOtherProgramName", "game", nullptr, "", "/opt/Other.app/Other", false},
                      Placement{"UnderPathWithSpacesAndNonAscii", "saved games/ゲーム ünïcødé", nullptr, "", nullptr,
                                false},
                      Placement{"WithOtherFrameworkOnLibraryPath", "game", nullptr, "", nullptr, true}),
    [](const auto& instance) { return std::string(instance.param.name); });

} // namespace
