#pragma once

#include <filesystem>
#include <string>
#include <vector>

// How to start a process: nothing is taken from the test's own environment or working directory. The
// arguments are the whole vector, argv[0] included; a relative executable path counts from the working
// directory.
struct Launch {
    std::filesystem::path executable;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    std::filesystem::path workingDirectory;
};

struct Finished {
    std::string standardOutput;
    std::string standardError;
    // "exit <status>" or "signal <number>".
    std::string outcome;
};

// Runs the process to its end with standard input empty, capturing both outputs.
Finished runToEnd(Launch);
