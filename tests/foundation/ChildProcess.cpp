/*
 * Runs a program as a child process and captures its standard output. The write end of a
 * close-on-exec pipe becomes the child's standard output. The parent reads the read end until end
 * of file, then waits for the child and records whether it exited normally with status zero.
 * Arguments and environment become null-terminated pointer arrays that point into the string
 * vectors passed by value, which stay alive until the spawn is done.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace {

// The null-terminated array of C strings that exec wants; it points into strings.
std::vector<char*> pointersTo(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& string : strings)
        pointers.push_back(string.data());
    // The terminating null marks where exec's argument and environment arrays end.
    pointers.push_back(nullptr);
    return pointers;
}

std::string readToEnd(int descriptor)
{
    std::string text;
    char buffer[4096];
    for (;;) {
        // A read interrupted by a signal is retried; end of file or any other error ends the loop
        // with whatever has been gathered.
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count > 0)
            text.append(buffer, static_cast<std::size_t>(count));
        else if (count == 0 || errno != EINTR)
            return text;
    }
}

} // namespace

ChildRun runChild(const std::string& program, std::vector<std::string> arguments,
                  std::vector<std::string> environment, const std::string& workingFolder)
{
    int pipeEnds[2];
    // O_CLOEXEC keeps both pipe ends from leaking into the child as extra descriptors; the dup2
    // onto descriptor 1 makes a copy without that flag, so the child still keeps its output.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe2");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    // The chdir happens in the child before exec, so a relative program path counts from
    // workingFolder.
    if (!workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());

    const std::vector<char*> argv = pointersTo(arguments);
    const std::vector<char*> envp = pointersTo(environment);
    pid_t child = 0;
    const int spawnError = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its own write end before reading, or read would never see end of file
    // while that end stayed open.
    close(pipeEnds[1]);
    if (spawnError != 0) {
        close(pipeEnds[0]);
        throw std::system_error(spawnError, std::generic_category(), "posix_spawn " + program);
    }

    ChildRun run{false, readToEnd(pipeEnds[0])};
    close(pipeEnds[0]);
    int status = 0;
    // waitpid is retried on EINTR until the child is reaped.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "waitpid");
    }
    // A child killed by a signal, or exiting with any nonzero status, gives false.
    run.exitedWithZero = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}
