#pragma once

#include <string>
#include <vector>

struct ChildRun {
    bool exitedWithZero;
    std::string output;
};

// Runs program (a relative path counts from workingFolder) with exactly these arguments, argv[0]
// included, and this environment, in workingFolder, or in ours when it is empty. Answers once the
// child has ended, with everything it wrote to its standard output.
ChildRun runChild(const std::string& program, std::vector<std::string> arguments,
                  std::vector<std::string> environment, const std::string& workingFolder);
