#pragma once

#include "support/TempDirectory.h"

#include <optional>
#include <vector>

namespace support {

// The `hearts-server` program beside this one, as a process of its own. It is killed when this object goes,
// or when this process does.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> arguments);
    ~ServerProcess();

    int id() const { return _id; }

    // Waits until it listens. Throws when it exits first.
    int port();

    // Wait for its end. A death by a signal gives the negative of that signal.
    int exitCode();
    int stop(int signal);

    // What it has printed so far.
    std::string output() const { return _directory.read("output"); }

private:
    bool hasEnded();

    TempDirectory _directory;
    int _id = 0;
    std::optional<int> _exitCode;
};

} // namespace support
