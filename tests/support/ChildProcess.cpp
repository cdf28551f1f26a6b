/*
 * Spawns a process with a given argument vector, environment and working directory, waits for it
 * to end, and returns what it wrote along with how it ended. Standard input is /dev/null. Standard
 * output and error go to two unnamed temporary files, which are read back only after the child has
 * been waited for, so output is never read while the child is still writing.
 */
#include "ChildProcess.h"

#include "ArgumentVector.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

File anonymousFile()
{
    File file(std::tmpfile(), &std::fclose);
    if (!file)
        throw std::system_error(errno, std::generic_category(), "tmpfile");
    return file;
}

std::string contentsOf(std::FILE* file)
{
    // The child's writes moved the file offset it shares with this stream to the end, so without
    // rewinding, fread would return nothing.
    std::rewind(file);
    std::string contents;
    char buffer[4096];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, file))
        contents.append(buffer, count);
    return contents;
}

std::string describe(int waitStatus)
{
    if (WIFEXITED(waitStatus))
        return "exit " + std::to_string(WEXITSTATUS(waitStatus));
    if (WIFSIGNALED(waitStatus))
        return "signal " + std::to_string(WTERMSIG(waitStatus));
    // The status shows neither an exit nor a signal, so the raw number is reported.
    return "wait status " + std::to_string(waitStatus);
}

class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;

    void redirect(int target, std::FILE* file)
    {
        // In the child, the file is copied onto the target descriptor and its original descriptor
        // is then closed, which leaves only the target number open to it.
        posix_spawn_file_actions_adddup2(&actions_, fileno(file), target);
        posix_spawn_file_actions_addclose(&actions_, fileno(file));
    }

    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

} // namespace

Finished runToEnd(Launch launch)
{
    const File output = anonymousFile();
    const File error = anonymousFile();
    FileActions actions;
    posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
    actions.redirect(1, output.get());
    actions.redirect(2, error.get());
    posix_spawn_file_actions_addchdir_np(actions.get(), launch.workingDirectory.c_str());

    // launch is taken by value, so its strings can be passed as non-const references; the pointers
    // stay valid until launch goes at return.
    const std::vector<char*> argv = nullTerminated(launch.arguments);
    const std::vector<char*> environment = nullTerminated(launch.environment);
    pid_t child = 0;
    if (const int failure = posix_spawn(&child, launch.executable.c_str(), actions.get(), nullptr, argv.data(),
                                        environment.data()))
        throw std::system_error(failure, std::generic_category(), "posix_spawn " + launch.executable.string());

    int waitStatus = 0;
    // A wait interrupted by a signal is retried; any other failure is thrown.
    while (waitpid(child, &waitStatus, 0) < 0) {
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "waitpid");
    }
    // The files are closed, and so removed, only when output and error go out of scope after this
    // read.
    return {contentsOf(output.get()), contentsOf(error.get()), describe(waitStatus)};
}
