#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace server {

// The server's end of one TCP connection, on the current event loop. Nothing in it blocks. Destroying it
// closes the connection and silences its handlers; that may be done from inside one of them.
class PeerSocket {
public:
    struct Handlers {
        std::function<void(std::string_view bytes)> received;
        // The peer closed the connection, or it broke.
        std::function<void()> ended;
    };

    // Takes over the descriptor of a connected socket.
    explicit PeerSocket(int descriptor);
    ~PeerSocket();

    void start(Handlers handlers);

    // Hands the system as much as it takes at once and queues the rest. It never calls a handler.
    void send(std::string_view bytes);
    // How many bytes wait because the peer is slow to read.
    std::size_t backlog() const;

private:
    class Stream;
    std::shared_ptr<Stream> _stream;
};

} // namespace server
