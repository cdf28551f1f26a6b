/*
 * Decodes a test framework's line-per-fact output into a FrameworkReport. Each line is a key, a
 * space and a value. Text values are hexadecimal, so that spaces or line breaks stay inside one
 * word. A line with an unknown key is kept as a strange line for expectQuietSuccess to reject.
 */
#include "FrameworkReport.h"

#include "HexText.h"

#include <filesystem>
#include <sstream>

namespace {

std::uintptr_t parseAddress(const std::string& hex)
{
    return static_cast<std::uintptr_t>(std::stoull(hex, nullptr, 16));
}

} // namespace

std::vector<std::string> FrameworkReport::mappedImagesNamed(const std::string& fileName) const
{
    std::vector<std::string> named;
    for (const std::string& image : mappedImages) {
        // Only the last path component is compared, so "/a/GameFramework" and "/b/GameFramework"
        // both count for "GameFramework".
        if (std::filesystem::path(image).filename() == fileName)
            named.push_back(image);
    }
    return named;
}

FrameworkReport parseFrameworkReport(const std::string& standardOutput)
{
    FrameworkReport report;
    std::istringstream lines(standardOutput);
    std::string line;
    while (std::getline(lines, line)) {
        const auto space = line.find(' ');
        const std::string key = line.substr(0, space);
        // A line with no space has an empty value, and the whole line is the key.
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        // Repeated argv, cmdline, header and image lines accumulate in order, while argc and the
        // other single facts keep the last value seen.
        if (key == "argc") {
            report.argc = std::stoi(value);
        } else if (key == "argv") {
            report.argv.push_back(fromHex(value));
        } else if (key == "cmdline") {
            report.kernelArguments.push_back(fromHex(value));
        } else if (key == "own-vector") {
            report.ownVector = value == "yes";
        } else if (key == "header") {
            const auto split = value.find(' ');
            // The value holds an address and the hex of the first bytes, split at its own space:
            // "1000 41" gives address 4096 and bytes "A".
            report.headers.push_back({parseAddress(value.substr(0, split)), fromHex(value.substr(split + 1))});
        } else if (key == "executable-start") {
            report.executableStart = parseAddress(value);
        } else if (key == "image") {
            report.mappedImages.push_back(fromHex(value));
        } else if (line == "released game") {
            report.gameReleased = true;
        } else {
            report.strangeLines.push_back(line);
        }
    }
    return report;
}
