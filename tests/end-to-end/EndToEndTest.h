#pragma once

#include "ChildProcess.h"
#include "FrameworkReport.h"
#include "GameBundle.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct GameRun {
    Finished finished;
    FrameworkReport report;
};

// Each test lays out its bundles in a temporary folder of its own.
class EndToEndTest : public ::testing::Test {
protected:
    GameBundle bundle(const std::filesystem::path& folder, TestFramework framework) const
    {
        return makeGameBundle(temporary_.path() / folder, framework);
    }

    // Game started by its own path, with nothing in its environment, from the temporary folder.
    Launch launchOf(const GameBundle& game, std::vector<std::string> arguments) const
    {
        return {game.executable, std::move(arguments), {}, temporary_.path()};
    }

    static GameRun run(const Launch& launch)
    {
        Finished finished = runToEnd(launch);
        FrameworkReport report = parseFrameworkReport(finished.standardOutput);
        return {std::move(finished), std::move(report)};
    }

    const std::filesystem::path& temporaryFolder() const { return temporary_.path(); }

private:
    TemporaryFolder temporary_;
};

// Status 0, and nobody but the framework said anything.
void expectQuietSuccess(const GameRun&);

// The framework and the platform library mapped in the process are the bundle's own files, and no
// other file of their names.
void expectBundleCodeRan(const FrameworkReport&, const GameBundle&);
