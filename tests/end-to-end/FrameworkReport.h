#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a test framework's main loop wrote to standard output (see TestGameFramework.cpp), decoded.
struct FrameworkReport {
    struct Header {
        std::uintptr_t address;
        std::string firstBytes;
    };

    std::optional<int> argc;
    std::vector<std::string> argv;
    std::vector<std::string> kernelArguments;
    std::optional<bool> ownVector;
    std::vector<Header> headers;
    std::optional<std::uintptr_t> executableStart;
    std::vector<std::string> mappedImages;
    bool gameReleased = false;
    // Lines that no test framework writes: someone else is talking on standard output.
    std::vector<std::string> strangeLines;

    // The mapped files of that name, such as "GameFramework".
    std::vector<std::string> mappedImagesNamed(const std::string& fileName) const;
};

FrameworkReport parseFrameworkReport(const std::string& standardOutput);
