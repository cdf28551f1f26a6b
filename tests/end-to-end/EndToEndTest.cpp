/*
 * Shared expectations for the end-to-end tests, checked against how a Game run ended and what its
 * framework reported.
 */
#include "EndToEndTest.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

MATCHER_P(IsSameFileAs, expected, "is the file " + ::testing::PrintToString(expected.string()))
{
    std::error_code unreadable;
    // Compares device and inode, so a path spelled through a symlink still matches; if either file
    // cannot be examined, the error is swallowed and the match fails.
    return std::filesystem::equivalent(arg, expected, unreadable);
}

} // namespace

void expectQuietSuccess(const GameRun& run)
{
    EXPECT_EQ(run.finished.outcome, "exit 0") << run.finished.standardError;
    EXPECT_EQ(run.finished.standardError, "");
    EXPECT_THAT(run.report.strangeLines, IsEmpty());
    EXPECT_TRUE(run.report.argc.has_value()) << "the main loop never ran";
}

void expectBundleCodeRan(const FrameworkReport& report, const GameBundle& bundle)
{
    EXPECT_THAT(report.mappedImagesNamed("GameFramework"), ElementsAre(IsSameFileAs(bundle.framework)));
    EXPECT_THAT(report.mappedImagesNamed("libplatform.so"), ElementsAre(IsSameFileAs(bundle.platformLibrary)));
}
