#include "EndToEndTest.h"

#include <gmock/gmock.h>

using ::testing::IsEmpty;

namespace {

using ExecutableHeaderTest = EndToEndTest;

// Not some header, and not the header of a shared object: the executable's own, where it is mapped
// in this run, found independently by the framework.
TEST_F(ExecutableHeaderTest, IsHandedOverOnceAsTheExecutablesMappedHeader)
{
    const GameRun game = run(launchOf(bundle("game", TestFramework::recording), {"Game"}));

    expectQuietSuccess(game);
    ASSERT_EQ(game.report.headers.size(), 1u);
    EXPECT_EQ(game.report.headers[0].address, game.report.executableStart);
    EXPECT_EQ(game.report.headers[0].firstBytes, "\x7f" "ELF");
}

TEST_F(ExecutableHeaderTest, IsNotHandedToAFrameworkThatAlreadyHasAController)
{
    const GameRun game = run(launchOf(bundle("game", TestFramework::controllerFromStart), {"Game"}));

    expectQuietSuccess(game);
    EXPECT_THAT(game.report.headers, IsEmpty());
}

} // namespace
