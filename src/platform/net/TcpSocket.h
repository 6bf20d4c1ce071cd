#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// One TCP connection as a client, on the current event loop. Nothing in it blocks, name lookup included,
// and no handler is called before the constructor has returned. Destroying the socket ends the connection
// or the attempt at once and silences its handlers; that may be done from inside one of them.
class TcpSocket {
public:
    struct Handlers {
        std::function<void()> connected;
        std::function<void(std::string_view bytes)> received;
        // By the peer. This and `failed` are the last word of a socket.
        std::function<void()> closed;
        // The name is unknown, or the connection was refused, timed out or broke.
        std::function<void(const std::string& reason)> failed;
    };

    // Starts connecting. The time-out runs on the loop's clock.
    TcpSocket(const std::string& host, int port, double connectTimeoutMs, Handlers handlers);
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    bool isConnected() const;

    // Hands the system as much as it takes at once and queues the rest. Throws an Error when the socket
    // is not connected; a write that fails is reported later, through `failed`.
    void send(std::string_view bytes);

private:
    class Connection;
    std::shared_ptr<Connection> _connection;
};

} // namespace platform
