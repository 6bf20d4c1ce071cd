#pragma once

#include "support/ChildProcess.h"

namespace support {

// The `hearts-server` program as a process of its own.
class ServerProcess : public ChildProcess {
public:
    explicit ServerProcess(std::vector<std::string> arguments)
        : ChildProcess("hearts-server", std::move(arguments)) {}

    // Waits until it listens. Throws when it exits first.
    int port() {
        const std::string address = waitForLine("Listening on");
        return std::stoi(address.substr(address.find(':') + 1));
    }
};

} // namespace support
