#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace support {

// Accepts TCP connections on 127.0.0.1, on the test's own event loop, and keeps them for the test to
// look at and to write to. Destroying it closes them all.
class LoopbackServer {
public:
    class Peer {
    public:
        virtual ~Peer() = default;

        virtual void send(std::string_view bytes) = 0;
        // After all that was sent.
        virtual void close() = 0;

        // Everything that has arrived and that nobody has taken out.
        std::string received;
        bool isOpen = true;
    };

    using OnReceived = std::function<void(Peer&)>;

    // Port 0 picks a free one.
    explicit LoopbackServer(OnReceived onReceived = {}, int port = 0);
    ~LoopbackServer();

    // It refuses connections, and the system never hands it to a test that runs beside this one.
    static constexpr int CLOSED_PORT = 1;

    int port() const;
    std::size_t peerCount() const;
    // In the order of their arrival.
    Peer& peer(std::size_t index = 0) const;

private:
    class Connection;
    struct Listener;
    std::shared_ptr<Listener> _listener;
};

} // namespace support
