/*
 * Checks that the main bundle's path is the canonical folder of the running executable, however
 * the probe program is started. The starts cover running it directly, through a symlink to the
 * file or to its folder, with a misleading or bare argv[0], and from another working folder. Each
 * run gets an environment whose PWD and _ point at a decoy folder, so an answer taken from them or
 * from argv[0] would show up as wrong.
 */
#include "ChildProcess.h"
#include "TemporaryFolder.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Our environment, except that the variables a shell keeps for the working folder and the program it
// ran point at a decoy.
std::vector<std::string> environmentPointingAt(const fs::path& decoy)
{
    // The decoy entries come first and the inherited PWD and _ are dropped, so the child sees only
    // one of each.
    std::vector<std::string> environment{"PWD=" + decoy.string(), "_=" + (decoy / "probe").string()};
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        if (!entry.starts_with("PWD=") && !entry.starts_with("_="))
            environment.push_back(entry);
    }
    return environment;
}

struct Start {
    const char* description;
    fs::path program;
    std::string argv0;
    fs::path workingFolder;
};

TEST(MainBundle, IsTheRealFolderOfTheExecutableHoweverItIsStarted)
{
    const fs::path probe = MAIN_BUNDLE_PROBE;
    const TemporaryFolder temporary;
    const fs::path& folder = temporary.path();
    const fs::path ourWorkingFolder = fs::current_path();
    const fs::path decoy = folder / "decoy";
    fs::create_directory(decoy);
    fs::create_symlink(probe, folder / "file-link");
    fs::create_directory_symlink(probe.parent_path(), folder / "folder-link");
    const std::string folderLinkProbe = folder / "folder-link" / probe.filename();

    // program is what gets executed and argv0 is the name the child sees; they differ where
    // argv[0] must not be trusted, such as the bare "probe" started from the decoy folder.
    const Start starts[] = {
        {"directly", probe, probe, ourWorkingFolder},
        {"through a symlink to the file", folder / "file-link", folder / "file-link", ourWorkingFolder},
        {"through a symlinked folder", folderLinkProbe, folderLinkProbe, ourWorkingFolder},
        {"with argv[0] naming a file elsewhere", probe, decoy / probe.filename(), ourWorkingFolder},
        {"with a bare argv[0], from a folder without it", probe, probe.filename(), decoy},
        {"by a path relative to another working folder", "./file-link", "./file-link", folder},
        {"by an absolute path from another working folder", folderLinkProbe, "probe", decoy},
    };

    // canonical resolves every symlink, so all starts expect this same folder.
    const std::string realFolder = fs::canonical(probe).parent_path();
    for (const Start& start : starts) {
        SCOPED_TRACE(start.description);
        const Finished finished =
            runToEnd({start.program, {start.argv0}, environmentPointingAt(decoy), start.workingFolder});
        // On failure, the child's standard error is shown next to the outcome.
        EXPECT_EQ(finished.outcome, "exit 0") << finished.standardError;
        // The comparison is exact, which relies on the probe printing no newline.
        EXPECT_EQ(finished.standardOutput, realFolder);
    }
}

} // namespace
