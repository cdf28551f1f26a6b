#include "EndToEndTest.h"

#include <gmock/gmock.h>

using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

struct ArgumentCase {
    const char* name;
    std::vector<std::string> arguments;
};

class ArgumentsTest : public EndToEndTest, public ::testing::WithParamInterface<ArgumentCase> {};

// The main loop gets the count and the very vector the process started with, every byte unchanged.
TEST_P(ArgumentsTest, ReachTheMainLoopUnchanged)
{
    const std::vector<std::string>& sent = GetParam().arguments;
    const GameRun game = run(launchOf(bundle("game", TestFramework::recording), sent));

    expectQuietSuccess(game);
    // Since Linux 5.18 execve turns an empty argument vector into one empty string, so that no program
    // reads past argv[0]: a process started with none receives {""} (older kernels: nothing). The
    // launcher owes the main loop what the process received, which the kernel records in cmdline.
    std::vector<std::string> received = sent;
    if (sent.empty()) {
        received = game.report.kernelArguments;
        EXPECT_THAT(received, AnyOf(IsEmpty(), ElementsAre("")));
    }
    EXPECT_EQ(game.report.argc, static_cast<int>(received.size()));
    EXPECT_EQ(game.report.argv, received);
    EXPECT_EQ(game.report.ownVector, true) << "the main loop got a copy, not the process's own vector";
}

INSTANTIATE_TEST_SUITE_P(
    , ArgumentsTest,
    ::testing::Values(ArgumentCase{"ProgramNameOnly", {"Game"}},
                      ArgumentCase{"AwkwardStrings",
                                   {"Game", "", "two words", "  ", "ünïcødé ゲーム", "tab\tand\nline break",
                                    "--level=3", ""}},
                      ArgumentCase{"EmptyProgramName", {"", "next"}},
                      ArgumentCase{"NoneAtAll", {}}),
    [](const auto& instance) { return std::string(instance.param.name); });

} // namespace
