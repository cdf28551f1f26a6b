#pragma once

#include "Tracked.h"
#include "Transcript.h"

#include <gtest/gtest.h>

namespace runtime_tests {

// A test that records the transcript of Tracked objects and fails when any of them outlives it.
class TrackedTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Tracked::live(), 0) << "objects left over from an earlier test"; }
    void TearDown() override { EXPECT_EQ(Tracked::live(), 0) << "objects leaked"; }

    Transcript transcript;
};

} // namespace runtime_tests
