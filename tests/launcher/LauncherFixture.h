#pragma once

#include "AutoreleaseScope.h"
#include "Stage.h"
#include "StandIns.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>

namespace launcher_test {

// Each test plays on a fresh stage, with the stand-ins and the reference tracing in place, inside an
// autorelease scope of its own.
class LauncherFixture : public testing::Test {
protected:
    Stage& stage() { return *stage_; }

    // A fresh stage for the next row of a table.
    Stage& restage()
    {
        stage_ = std::make_unique<Stage>();
        return *stage_;
    }

private:
    std::unique_ptr<Stage> stage_ = std::make_unique<Stage>();
    StandInMethods standIns_;
    ReferenceTracing tracing_;
    AutoreleaseScope scope_;
};

// The exception that leaves `run`, or null.
template <class Run>
std::exception_ptr exceptionOutOf(Run run)
{
    try {
        run();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

} // namespace launcher_test
