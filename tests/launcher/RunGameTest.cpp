#include "ArgumentVector.h"
#include "ExpectedTranscripts.h"
#include "LauncherFixture.h"

#include <RunGame.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace launcher_test {
namespace {

using testing::Contains;
using testing::HasSubstr;

using RunGameTest = LauncherFixture;

TEST_F(RunGameTest, HandsTheVeryArgumentsToTheMainLoopAndExitsZeroWhateverItAnswers)
{
    const struct {
        std::vector<std::string> arguments;
        int mainLoopAnswer;
    } cases[] = {{{}, 0}, {{"Game"}, 1}, {{"Game", "--level", "3"}, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.size());
        Stage& stage = restage();
        stage.mainLoopAnswer = c.mainLoopAnswer;
        std::vector<std::string> strings = c.arguments;
        std::vector<char*> argv = nullTerminated(strings);
        const int argc = static_cast<int>(strings.size());

        // Main-loop answers of 0, 1 and -1 all give exit status zero.
        EXPECT_EQ(RunGame(argc, argv.data()), 0);
        EXPECT_THAT(stage.transcript,
                    Contains("[game runUIApplicationMainWithArgc:argv: " + std::to_string(argc) + "]").Times(1));
        // Pointer equality shows that argv reaches the main loop as the same array, not a copy.
        EXPECT_EQ(stage.mainLoopArgv, argv.data());
    }
}

TEST_F(RunGameTest, GivesTheGameUpBeforeClosingItsScope)
{
    char game[] = "Game";
    char* argv[] = {game, nullptr};
    // RunGame retains the game before the main loop and releases it once the loop returns. The
    // later releases of the game and of the framework path are the loader's autoreleases, given up
    // when RunGame's scope closes.
    EXPECT_EQ(RunGame(1, argv), 0);
    // The sentinel is the newest in RunGame's scope: its release starts the closing.
    EXPECT_EQ(stage().transcript,
              concat({freshStageLoad(),
                      {"retain game", "[game runUIApplicationMainWithArgc:argv: 1]", "autorelease sentinel",
                       "release game", "release sentinel", "sentinel destroyed", "release game",
                       "release framework path"}}));
    EXPECT_EQ(stage().referencesHeldElsewhere(), References{});
}

TEST_F(RunGameTest, MainLoopExceptionLeavesWithTheGameGivenUpOnceAndTheScopeOpen)
{
    stage().failingSelector = "runUIApplicationMainWithArgc:argv:";
    char game[] = "Game";
    char* argv[] = {game, nullptr};
    // The game is released once on the way out, but the sentinel stays alive, so RunGame's scope
    // is left open when the exception leaves.
    const Transcript whenLeaving = concat({freshStageLoad(),
                                           {"retain game", "[game runUIApplicationMainWithArgc:argv: 1]",
                                            "autorelease sentinel", "release game"}});
    {
        // Closing this scope gives up what RunGame's open scope still holds: first the sentinel,
        // then the loader's autoreleases.
        const AutoreleaseScope outer;
        EXPECT_EQ(exceptionOutOf([&] { RunGame(1, argv); }), stage().exception);
        EXPECT_EQ(stage().transcript, whenLeaving);
        // The one reference outside the stage is the game's pending autorelease.
        EXPECT_EQ(stage().referencesHeldElsewhere(), (References{{"game", 1}}));
    }
    EXPECT_EQ(stage().transcript,
              concat({whenLeaving, {"release sentinel", "sentinel destroyed", "release game", "release framework path"}}));
    EXPECT_EQ(stage().referencesHeldElsewhere(), References{});
}

TEST_F(RunGameTest, LoaderExceptionLeavesBeforeTheMainLoop)
{
    // Failing at appController means the loader had already retained the game, so the game's
    // release belongs to the loader's own unwinding.
    stage().failingSelector = "appController";
    char game[] = "Game";
    char* argv[] = {game, nullptr};

    EXPECT_EQ(exceptionOutOf([&] { RunGame(1, argv); }), stage().exception);
    // The loader's own unwinding and nothing more: had RunGame closed its scope, the framework path's
    // autoreleased reference would be given up too.
    EXPECT_EQ(stage().transcript,
              concat({untilBundleWithPath(),
                      {"retain framework bundle", "[framework bundle isLoaded]", "[framework bundle load]",
                       "[framework bundle principalClass]", "[principal class getInstance]", "retain game",
                       "[game appController]", "release game", "release framework bundle", "release framework path"}}));
}

TEST_F(RunGameTest, MissingGameFrameworkGivesOneLineNamingWhereItWasSoughtAndStatusOne)
{
    // With no framework bundle the loader answers nil, and RunGame must report that rather than
    // exit zero.
    stage().frameworkBundle = nullptr;
    char game[] = "Game";
    char* argv[] = {game, nullptr};

    testing::internal::CaptureStderr();
    const int status = RunGame(1, argv);
    const std::string report = testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, 1);
    EXPECT_THAT(report, HasSubstr("game framework"));
    EXPECT_THAT(report, HasSubstr("/Game.app/Frameworks/GameFramework.framework"));
    // Exactly one newline, and it comes at the end, so the report is a single line.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1);
    EXPECT_TRUE(report.ends_with('\n'));
}

} // namespace
} // namespace launcher_test
