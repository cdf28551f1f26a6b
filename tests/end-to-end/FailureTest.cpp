#include "EndToEndTest.h"

#include <gmock/gmock.h>

#include <algorithm>

using ::testing::AllOf;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Ne;

namespace {

using MainLoopFailureTest = EndToEndTest;

// The launcher does not turn the exception into success, and the game object's reference is given up
// on the way out rather than left to the end of the process.
TEST_F(MainLoopFailureTest, EndsTheProcessAbnormallyAfterTheGameIsReleased)
{
    const GameRun game = run(launchOf(bundle("game", TestFramework::throwingMainLoop), {"Game"}));

    EXPECT_THAT(game.finished.outcome, Ne("exit 0"));
    EXPECT_TRUE(game.report.argc.has_value()) << "the main loop never ran";
    EXPECT_TRUE(game.report.gameReleased);
}

// Status 1, nothing from any main loop, and one line that names where the framework was looked for.
void expectMissingGameReport(const GameRun& failed, const GameBundle& game)
{
    EXPECT_EQ(failed.finished.outcome, "exit 1");
    EXPECT_EQ(failed.finished.standardOutput, "");
    const std::string& error = failed.finished.standardError;
    const auto frameworkFolder = game.executable.parent_path() / "Frameworks/GameFramework.framework";
    EXPECT_THAT(error, AllOf(HasSubstr("game framework"), HasSubstr(frameworkFolder.string()), EndsWith("\n")));
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
}

class MissingGameTest : public EndToEndTest, public ::testing::WithParamInterface<TestFramework> {};

TEST_P(MissingGameTest, IsReportedOnOneLineWithStatusOne)
{
    const GameBundle game = bundle("game", GetParam());
    expectMissingGameReport(run(launchOf(game, {"Game"})), game);
}

using FrameworkOutsideTheBundleTest = EndToEndTest;

// Without the bundle's own framework code the dynamic loader maps a GameFramework found through
// LD_LIBRARY_PATH (the process starts at all only thanks to it), but the launcher runs only the code in
// the bundle's framework folder.
TEST_F(FrameworkOutsideTheBundleTest, IsNeverRun)
{
    const GameBundle game = bundle("game", TestFramework::recording);
    std::filesystem::remove(game.framework);
    Launch launch = launchOf(game, {"Game"});
    launch.environment = {"LD_LIBRARY_PATH=" + builtFramework(TestFramework::recording).parent_path().string()};

    expectMissingGameReport(run(launch), game);
}

INSTANTIATE_TEST_SUITE_P(, MissingGameTest, ::testing::Values(TestFramework::noClass, TestFramework::noInstance),
                         [](const auto& instance) {
                             return instance.param == TestFramework::noClass ? "NoPrincipalClass" : "NoInstance";
                         });

} // namespace
