#pragma once

#include "support/TempDirectory.h"

#include <map>
#include <optional>
#include <vector>

namespace support {

// One of the programs beside this one, as a process of its own. It is killed when this object goes, or when
// this process does.
class ChildProcess {
public:
    // Variables that the child has besides, or in place of, those of this process.
    using Environment = std::map<std::string, std::string>;

    ChildProcess(std::string program, std::vector<std::string> arguments,
                 const Environment& environment = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    int id() const { return _id; }

    // Waits until it has printed a whole line that holds the text, and gives what follows on that line.
    // Throws when it exits first.
    std::string waitForLine(std::string_view text);

    // Wait for its end. A death by a signal gives the negative of that signal.
    int exitCode();
    int stop(int signal);

    // What it has printed so far.
    std::string output() const { return _directory.read("output"); }

private:
    bool hasEnded();

    std::string _program;
    TempDirectory _directory;
    int _id = 0;
    std::optional<int> _exitCode;
};

} // namespace support
