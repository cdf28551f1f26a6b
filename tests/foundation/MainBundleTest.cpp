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
    std::vector<std::string> environment{"PWD=" + decoy.string(), "_=" + (decoy / "probe").string()};
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        if (!entry.starts_with("PWD=") && !entry.starts_with("_="))
            environment.push_back(entry);
    }
    return environment;
}

struct Launch {
    const char* description;
    std::string program;
    std::string argv0;
    std::string workingFolder;
};

TEST(MainBundle, IsTheRealFolderOfTheExecutableHoweverItIsStarted)
{
    const fs::path probe = MAIN_BUNDLE_PROBE;
    const fs::path folder = makeTemporaryFolder();
    const fs::path decoy = folder / "decoy";
    fs::create_directory(decoy);
    fs::create_symlink(probe, folder / "file-link");
    fs::create_directory_symlink(probe.parent_path(), folder / "folder-link");
    const std::string folderLinkProbe = folder / "folder-link" / probe.filename();

    const Launch launches[] = {
        {"directly", probe, probe, ""},
        {"through a symlink to the file", folder / "file-link", folder / "file-link", ""},
        {"through a symlinked folder", folderLinkProbe, folderLinkProbe, ""},
        {"with argv[0] naming a file elsewhere", probe, decoy / probe.filename(), ""},
        {"with a bare argv[0], from a folder without it", probe, probe.filename(), decoy},
        {"by a path relative to another working folder", "./file-link", "./file-link", folder},
        {"by an absolute path from another working folder", folderLinkProbe, "probe", decoy},
    };

    const std::string realFolder = fs::canonical(probe).parent_path();
    for (const Launch& launch : launches) {
        SCOPED_TRACE(launch.description);
        const ChildRun run =
            runChild(launch.program, {launch.argv0}, environmentPointingAt(decoy), launch.workingFolder);
        EXPECT_TRUE(run.exitedWithZero);
        EXPECT_EQ(run.output, realFolder);
    }
}

} // namespace
