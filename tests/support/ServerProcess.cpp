/*
 * Runs the hearts-server program as a child process and follows it through its output file and
 * exit status. The constructor forks, port() reads the address from the output, and stop() sends a
 * signal and waits. hasEnded() collects the exit status once and keeps it, because the system
 * gives it out only once.
 */
#include "support/ServerProcess.h"

#include "platform/runtime/Error.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace support {
namespace {

constexpr int POLL_INTERVAL_MICROSECONDS = 5000;
// 12,000 polls of 5 ms make about 60 seconds before a wait is given up.
constexpr int MAX_POLLS = 12'000;
constexpr int CANNOT_RUN = 127;

void waitUntil(const std::function<bool()>& condition) {
    for (int polls = 0; !condition(); ++polls) {
        if (polls == MAX_POLLS)
            throw platform::Error("The server's process hangs.");
        usleep(POLL_INTERVAL_MICROSECONDS);
    }
}

[[noreturn]] void become(char* const* arguments, const char* outputFile) {
    // The kernel kills the server when the thread that forked it ends, so a crashed test leaves
    // none behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int output = open(outputFile, O_WRONLY | O_APPEND);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    // Otherwise the server would inherit the files and sockets that the test has open.
    closefrom(STDERR_FILENO + 1);
    execv(arguments[0], arguments);
    _exit(CANNOT_RUN);
}

} // namespace

ServerProcess::ServerProcess(std::vector<std::string> arguments) {
    std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("hearts-server");
    std::vector<char*> pointers{program.data()};
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    // The child opens this file without creating it, so it has to exist before the fork.
    _directory.write("output", "");
    const std::string outputFile = _directory.path("output");

    _id = fork();
    if (_id < 0)
        throw platform::Error("Cannot start " + program);
    if (_id == 0)
        become(pointers.data(), outputFile.c_str());
}

ServerProcess::~ServerProcess() {
    // Once the child has been collected, its id may belong to another process and must not be
    // signalled.
    if (hasEnded())
        return;
    kill(_id, SIGKILL);
    waitpid(_id, nullptr, 0);
}

int ServerProcess::port() {
    std::string text;
    waitUntil([&] {
        // Waiting for the end of the line keeps a half-written port from being read. While the
        // phrase is missing, the inner search gives npos and the outer one then finds nothing
        // either.
        text = output();
        return hasEnded() || text.find('\n', text.find("Listening on")) != std::string::npos;
    });
    if (hasEnded())
        throw platform::Error("The server has exited: " + output());
    return std::stoi(text.substr(text.find(':', text.find("Listening on")) + 1));
}

int ServerProcess::exitCode() {
    waitUntil([this] { return hasEnded(); });
    return *_exitCode;
}

int ServerProcess::stop(int signal) {
    if (!hasEnded())
        kill(_id, signal);
    return exitCode();
}

bool ServerProcess::hasEnded() {
    int status = 0;
    if (!_exitCode && waitpid(_id, &status, WNOHANG) == _id)
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return _exitCode.has_value();
}

} // namespace support
