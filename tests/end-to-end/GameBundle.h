#pragma once

#include <filesystem>

// The game frameworks the test build makes, each a file named GameFramework in its own folder.
enum class TestFramework {
    recording,           // records what it receives, and its main loop comes back
    controllerFromStart, // records too, but its appController answers an object before any main loop
    throwingMainLoop,    // records, then its main loop throws
    noInstance,          // its principal class's getInstance answers nil
    noClass,             // defines no class at all
};

std::filesystem::path builtFramework(TestFramework);

// The Game of the bundle the build leaves behind, which runs the sample framework.
std::filesystem::path builtGameExecutable();

// Game.app/
//   Game                                                 the built launcher
//   Frameworks/libplatform.so                            the built platform library
//   Frameworks/GameFramework.framework/GameFramework     one of the test frameworks
struct GameBundle {
    std::filesystem::path executable;
    std::filesystem::path framework;
    std::filesystem::path platformLibrary;
};

// Lays out a bundle by copying the built files into <parent>/Game.app.
GameBundle makeGameBundle(const std::filesystem::path& parent, TestFramework);
