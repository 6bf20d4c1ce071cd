/*
 * Starts a program with its output going to a file in a temporary directory, and follows it by
 * polling: the file for what it has printed, waitpid for its end. All strings and pointer arrays
 * are made before the fork, since the child of a process with several threads must not allocate
 * memory until it has become the new program. The exit status can be collected only once, so it is
 * stored and each later question is answered from there.
 */
#include "support/ChildProcess.h"

#include "platform/runtime/Error.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>

namespace support {
namespace {

constexpr int POLL_INTERVAL_MICROSECONDS = 1000;
// With 1 ms between polls, a wait gives up after at least 60 seconds.
constexpr int MAX_POLLS = 60'000;
constexpr int CANNOT_RUN = 127;

void waitUntil(const std::string& program, const std::function<bool()>& condition) {
    for (int polls = 0; !condition(); ++polls) {
        if (polls == MAX_POLLS)
            throw platform::Error(program + " hangs.");
        usleep(POLL_INTERVAL_MICROSECONDS);
    }
}

std::vector<std::string> variablesWith(const ChildProcess::Environment& environment) {
    std::vector<std::string> variables;
    for (const auto& [name, value] : environment)
        variables.push_back(name + "=" + value);
    // The name is the part before the equals sign. An inherited variable that the caller has set
    // is left out, so no name comes twice.
    for (char** variable = environ; *variable != nullptr; ++variable)
        if (!environment.contains(std::string(*variable, std::strcspn(*variable, "="))))
            variables.emplace_back(*variable);
    return variables;
}

// The pointers lead into the given strings, which must stay alive and unchanged until execve; the
// null at the end is how it finds the end of the list.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

[[noreturn]] void become(char* const* arguments, char* const* variables, const char* outputFile) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int output = open(outputFile, O_WRONLY | O_APPEND);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    // Otherwise the child would hold this process's sockets and files open, and ports would stay
    // taken after their owner has closed them.
    closefrom(STDERR_FILENO + 1);
    execve(arguments[0], arguments, variables);
    // Unlike exit, this runs no exit handlers and flushes no buffers copied from the parent. A
    // program that cannot be run thus shows up as exit code 127.
    _exit(CANNOT_RUN);
}

} // namespace

ChildProcess::ChildProcess(std::string program, std::vector<std::string> arguments,
                           const Environment& environment)
    : _program(std::move(program)) {
    // The path depends on where this program lies, not on the working directory: from
    // /build/tests, "server" becomes /build/server.
    arguments.insert(arguments.begin(),
                     std::filesystem::read_symlink("/proc/self/exe").replace_filename(_program));
    std::vector<std::string> variables = variablesWith(environment);
    const std::vector<char*> argumentPointers = pointersTo(arguments);
    const std::vector<char*> variablePointers = pointersTo(variables);
    // The child opens the file without creating it, so it must exist before the fork.
    _directory.write("output", "");
    const std::string outputFile = _directory.path("output");

    _id = fork();
    if (_id < 0)
        throw platform::Error("Cannot start " + _program);
    if (_id == 0)
        become(argumentPointers.data(), variablePointers.data(), outputFile.c_str());
}

ChildProcess::~ChildProcess() {
    if (hasEnded())
        return;
    kill(_id, SIGKILL);
    // Collects the killed child, which would otherwise remain as a zombie.
    waitpid(_id, nullptr, 0);
}

std::string ChildProcess::waitForLine(std::string_view text) {
    std::optional<std::string> rest;
    waitUntil(_program, [&] {
        // Asked before the output is read: the other way round, a line printed just before the
        // exit could be missed.
        const bool isOver = hasEnded();
        const std::string printed = output();
        const std::size_t start = printed.find(text);
        // Without the text the start is npos and no line end is found from there. A line without
        // its end is waited for as well, so a number is never cut short.
        if (const std::size_t end = printed.find('\n', start); end != std::string::npos)
            rest = printed.substr(start + text.size(), end - start - text.size());
        return rest || isOver;
    });
    if (!rest)
        throw platform::Error(_program + " has exited: " + output());
    return *rest;
}

int ChildProcess::exitCode() {
    waitUntil(_program, [this] { return hasEnded(); });
    return *_exitCode;
}

int ChildProcess::stop(int signal) {
    if (!hasEnded())
        kill(_id, signal);
    return exitCode();
}

bool ChildProcess::hasEnded() {
    int status = 0;
    if (!_exitCode && waitpid(_id, &status, WNOHANG) == _id)
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return _exitCode.has_value();
}

} // namespace support
