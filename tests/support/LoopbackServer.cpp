/*
 * Accepts TCP connections on the current event loop and hands their bytes to one callback. Each
 * connection always has a read pending while it is open, and sends through two buffers, so at most
 * one write runs at a time. The handlers of pending operations hold shared pointers to their
 * connection or listener, which may therefore outlive the server object; closed sockets and isOpen
 * tell them to do nothing more.
 */
#include "support/LoopbackServer.h"

#include "platform/runtime/EventLoop.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include <array>

namespace support {

using asio::ip::tcp;

class LoopbackServer::Connection final : public Peer, public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, OnReceived onReceived)
        : _socket(std::move(socket)), _onReceived(std::move(onReceived)) {
        _socket.set_option(tcp::no_delay(true));
    }

    void send(std::string_view bytes) override {
        _queued.append(bytes);
        write();
    }

    // Closes only after everything queued has gone out, whereas drop closes at once and loses it.
    void close() override {
        _isClosing = true;
        write();
    }

    void drop() {
        isOpen = false;
        std::error_code ignored;
        _socket.close(ignored);
    }

    void read() {
        _socket.async_read_some(
            asio::buffer(_buffer),
            [this, self = shared_from_this()](asio::error_code error, std::size_t size) {
                if (error || !isOpen)
                    return drop();
                received.append(_buffer.data(), size);
                // Only starts the next read, whose handler runs later from the loop. The buffer is
                // free for it because its bytes have just been copied.
                read();
                if (_onReceived)
                    _onReceived(*this);
            });
    }

private:
    void write() {
        // A running write needs its buffer unchanged until it ends. What is sent meanwhile stays
        // in _queued, and the handler below calls write again to fetch it.
        if (!_writing.empty() || !isOpen)
            return;
        _writing.swap(_queued);
        if (_writing.empty())
            return _isClosing ? drop() : void();
        asio::async_write(_socket, asio::buffer(_writing),
                          [this, self = shared_from_this()](asio::error_code, std::size_t) {
                              _writing.clear();
                              write();
                          });
    }

    tcp::socket _socket;
    OnReceived _onReceived;
    std::array<char, 16 * 1024> _buffer;
    std::string _writing;
    std::string _queued;
    bool _isClosing = false;
};

struct LoopbackServer::Listener : std::enable_shared_from_this<Listener> {
    // With port 0 the system picks a free port, which port() then tells.
    Listener(OnReceived handler, int port)
        : acceptor(platform::EventLoop::current().io(),
                   {asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)}),
          onReceived(std::move(handler)) {}

    void accept() {
        acceptor.async_accept([this, self = shared_from_this()](asio::error_code error, tcp::socket socket) {
            // Ends the chain of accepts once the server has gone, so no connection is added after
            // the others were dropped.
            if (error || !acceptor.is_open())
                return;
            // Connections stay in the list after they end, so an index keeps its peer and
            // peerCount counts all that were ever accepted.
            connections.emplace_back(std::make_shared<Connection>(std::move(socket), onReceived))->read();
            accept();
        });
    }

    tcp::acceptor acceptor;
    OnReceived onReceived;
    std::vector<std::shared_ptr<Connection>> connections;
};

LoopbackServer::LoopbackServer(OnReceived onReceived, int port)
    : _listener(std::make_shared<Listener>(std::move(onReceived), port)) {
    // Not possible in the constructor of Listener, since shared_from_this works only once a shared
    // pointer owns the object.
    _listener->accept();
}

LoopbackServer::~LoopbackServer() {
    std::error_code ignored;
    // After this and the drops below, no handler calls onReceived any more, so its owner can go
    // too.
    _listener->acceptor.close(ignored);
    for (const auto& connection : _listener->connections)
        connection->drop();
}

int LoopbackServer::port() const {
    return _listener->acceptor.local_endpoint().port();
}

std::size_t LoopbackServer::peerCount() const {
    return _listener->connections.size();
}

LoopbackServer::Peer& LoopbackServer::peer(std::size_t index) const {
    return *_listener->connections.at(index);
}

} // namespace support
