/*
 * Runs the unmodified Game bundle the build leaves behind, which launches the sample framework,
 * and checks the one line that framework prints.
 */
#include "ChildProcess.h"
#include "GameBundle.h"

#include <gmock/gmock.h>

#include <algorithm>

using ::testing::AllOf;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// The bundle the build leaves behind, as it is.
TEST(SampleFrameworkTest, PrintsItsLineAndExitsZero)
{
    // Started from the root folder with an empty environment, so nothing in the test's own folder
    // or variables can help Game find its framework.
    const Finished finished = runToEnd({builtGameExecutable(), {"Game", "new game"}, {}, "/"});

    EXPECT_EQ(finished.outcome, "exit 0") << finished.standardError;
    EXPECT_EQ(finished.standardError, "");
    const std::string& line = finished.standardOutput;
    EXPECT_THAT(line, AllOf(StartsWith("GameFramework: main loop started with 2 arguments"),
                            HasSubstr("\"Game\" \"new game\""), HasSubstr("starts with the ELF magic"),
                            EndsWith("\n")));
    // The sample prints a single line; any other output on standard output would add more lines.
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
}

} // namespace
