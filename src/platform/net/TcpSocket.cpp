/*
 * Runs one client connection as a small state machine on the event loop. A host name is looked up
 * on a thread of its own, then the connect starts; once connected, a read is kept pending and
 * writes go out one after another from a pair of buffers. Pending socket operations hold the
 * connection through completion(), which drops their results once the state is CLOSED, so the
 * outer object can go before they have wound down.
 */
#include "platform/net/TcpSocket.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/EventLoop.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include <array>
#include <thread>
#include <vector>

namespace platform {
namespace {

using asio::ip::tcp;
using Endpoints = std::vector<tcp::endpoint>;

constexpr std::size_t READ_SIZE = 16 * 1024;

// Blocks. None for an unknown name.
Endpoints lookUp(const std::string& host, int port) {
    asio::io_context context;
    asio::error_code ignored;
    const auto results = tcp::resolver(context).resolve(host, std::to_string(port), ignored);
    return {results.begin(), results.end()};
}

} // namespace

// The part of a socket that has to live until its last operation has completed.
class TcpSocket::Connection : public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(Handlers handlers) : _handlers(std::move(handlers)) {}

    bool isConnected() const { return _state == State::CONNECTED; }

    void open(const std::string& host, int port, double timeoutMs) {
        _timeout = _loop.schedule(timeoutMs, [weak = weak_from_this()] {
            if (const auto self = weak.lock())
                self->fail("The connection timed out.");
        });
        asio::error_code notNumeric;
        const asio::ip::address address = asio::ip::make_address(host, notNumeric);
        if (notNumeric)
            resolve(host, port);
        else
            connect({{address, static_cast<std::uint16_t>(port)}});
    }

    void send(std::string_view bytes) {
        // While a write is in flight, new bytes must queue behind it, or they would overtake it.
        // If the system takes 60 of 100 bytes here, the last 40 are queued.
        if (_writing.empty()) {
            // A write that fails here fails again in writeQueued(), which reports it.
            asio::error_code ignored;
            bytes.remove_prefix(_socket.write_some(asio::buffer(bytes), ignored));
        }
        _queued.append(bytes);
        writeQueued();
    }

    void close() {
        // Aborted operations still complete later, and this state makes completion() drop them.
        // Bytes still queued are lost. A second call does no harm.
        _state = State::CLOSED;
        _timeout = {};
        asio::error_code ignored;
        _socket.close(ignored);
    }

private:
    enum class State { CONNECTING, CONNECTED, CLOSED };

    // An Asio handler that calls the member, unless the connection has been closed.
    template <class... Arguments>
    auto completion(void (Connection::*member)(const asio::error_code&, Arguments...)) {
        // Holding the connection keeps the buffers valid during the operation, and the handlers
        // too when one of them destroys the socket.
        return [self = shared_from_this(), member](const asio::error_code& error, Arguments... arguments) {
            if (self->_state != State::CLOSED)
                ((*self).*member)(error, arguments...);
        };
    }

    // Asio's own resolver takes its names one at a time and is waited for at exit, so that one slow name
    // server would hold up every other connection and the end of the program.
    void resolve(const std::string& host, int port) {
        // The thread only passes the weak pointer on; it is locked on the loop, so the connection
        // is never used or destroyed on the thread.
        std::thread([weak = weak_from_this(), post = _loop.poster(), host, port] {
            post([weak, endpoints = lookUp(host, port)] {
                if (const auto self = weak.lock(); self && self->_state == State::CONNECTING)
                    self->connect(endpoints);
            });
        }).detach();
    }

    void connect(const Endpoints& endpoints) {
        if (endpoints.empty())
            return fail("The host name is unknown.");
        asio::async_connect(_socket, endpoints, completion(&Connection::connectCompleted));
    }

    void connectCompleted(const asio::error_code& error, const tcp::endpoint&) {
        if (error)
            return fail(error.message());
        _state = State::CONNECTED;
        _timeout = {};
        asio::error_code ignored;
        _socket.set_option(tcp::no_delay(true), ignored);
        // Lets write_some() in send() return at once when the system's buffer is full, instead of
        // blocking the loop.
        _socket.non_blocking(true, ignored);
        awaitBytes();
        _handlers.connected();
    }

    void awaitBytes() {
        _socket.async_read_some(asio::buffer(_readBuffer), completion(&Connection::readCompleted));
    }

    void readCompleted(const asio::error_code& error, std::size_t size) {
        if (error == asio::error::eof) {
            close();
            return _handlers.closed();
        }
        if (error)
            return fail(error.message());
        // The next read starts first, so that a handler that throws does not leave the connection deaf.
        const std::string bytes(_readBuffer.data(), size);
        // This read reuses _readBuffer, so the copy above must be made before it.
        awaitBytes();
        _handlers.received(bytes);
    }

    void writeQueued() {
        if (!_writing.empty() || _queued.empty())
            return;
        // The bytes in flight must not change until writeCompleted(), so send() appends to the
        // other string. With "ab" in flight, sending "c" and "d" makes "cd" the next write.
        _writing.swap(_queued);
        asio::async_write(_socket, asio::buffer(_writing), completion(&Connection::writeCompleted));
    }

    void writeCompleted(const asio::error_code& error, std::size_t) {
        if (error)
            return fail(error.message());
        _writing.clear();
        writeQueued();
    }

    void fail(const std::string& reason) {
        // Closing first makes isConnected() false for the handler and drops later completions, so
        // nothing follows this report.
        close();
        _handlers.failed(reason);
    }

    EventLoop& _loop = EventLoop::current();
    Handlers _handlers;
    tcp::socket _socket{_loop.io()};
    State _state = State::CONNECTING;
    Subscription _timeout;
    std::array<char, READ_SIZE> _readBuffer;
    std::string _writing;
    std::string _queued;
};

TcpSocket::TcpSocket(const std::string& host, int port, double connectTimeoutMs, Handlers handlers)
    : _connection(std::make_shared<Connection>(std::move(handlers))) {
    _connection->open(host, port, connectTimeoutMs);
}

TcpSocket::~TcpSocket() {
    _connection->close();
}

bool TcpSocket::isConnected() const {
    return _connection->isConnected();
}

void TcpSocket::send(std::string_view bytes) {
    if (!isConnected())
        throw Error("Cannot send over a socket that is not connected.");
    _connection->send(bytes);
}

} // namespace platform
