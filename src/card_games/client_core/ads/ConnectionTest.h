#pragma once

#include <functional>
#include <memory>

namespace platform {
class TcpSocket;
}

namespace qrn::card_games::client_core {

// Finds out whether the device is online, by connecting to the configured web host. It starts at once and
// sends nothing. A callback may destroy the test.
class ConnectionTest {
public:
    static constexpr double TIMEOUT_MS = 1000;

    explicit ConnectionTest(std::function<void()> onSuccess, std::function<void()> onFailure = {});
    ~ConnectionTest();

    // No callback runs afterwards.
    void dispose();

private:
    std::unique_ptr<platform::TcpSocket> _socket;
};

} // namespace qrn::card_games::client_core
