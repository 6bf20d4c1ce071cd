#include "server/net/PeerSocket.h"

#include "platform/runtime/Disposable.h"
#include "platform/runtime/EventLoop.h"

#include <asio/io_context.hpp>
#include <asio/posix/stream_descriptor.hpp>
#include <sys/socket.h>

#include <array>

namespace server {

namespace {

// Small, since thousands of idle connections hold one each, and since it bounds the work that one peer can
// ask for before the others have their turn.
constexpr std::size_t READ_SIZE = 1024;

} // namespace

class PeerSocket::Stream : public platform::Disposable {
public:
    explicit Stream(int descriptor) : _socket(platform::EventLoop::current().io(), descriptor) {}

    void start(Handlers handlers) {
        _handlers = std::move(handlers);
        readNext();
    }

    void send(std::string_view bytes) {
        const bool isWaiting = !_backlog.empty();
        _backlog.append(isWaiting ? bytes : bytes.substr(write(bytes)));
        if (!isWaiting)
            flushWhenWritable();
    }

    std::size_t backlog() const { return _backlog.size(); }

private:
    void onDispose() override {
        std::error_code ignored;
        _socket.close(ignored);
    }

    // Closing the socket withdraws a read, so the buffer is never filled after the stream has gone.
    void readNext() {
        _socket.async_read_some(asio::buffer(_input),
                                weakly([this](const std::error_code& error, std::size_t size) {
                                    if (error)
                                        return _handlers.ended();
                                    _handlers.received({_input.data(), size});
                                    if (!isDisposed())
                                        readNext();
                                }));
    }

    // Returns how many bytes are done with. Those for a broken connection all are: the read reports the
    // break.
    std::size_t write(std::string_view bytes) {
        const ssize_t written =
            ::send(_socket.native_handle(), bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (written >= 0)
            return static_cast<std::size_t>(written);
        return errno == EAGAIN || errno == EINTR || errno == ENOBUFS || errno == ENOMEM ? 0 : bytes.size();
    }

    void flushWhenWritable() {
        if (_backlog.empty())
            return _backlog.shrink_to_fit();
        _socket.async_wait(asio::posix::descriptor_base::wait_write, weakly([this](const std::error_code&) {
                               _backlog.erase(0, write(_backlog));
                               flushWhenWritable();
                           }));
    }

    asio::posix::stream_descriptor _socket;
    Handlers _handlers;
    std::array<char, READ_SIZE> _input{};
    std::string _backlog;
};

PeerSocket::PeerSocket(int descriptor) : _stream(std::make_shared<Stream>(descriptor)) {}

PeerSocket::~PeerSocket() {
    _stream->dispose();
}

void PeerSocket::start(Handlers handlers) {
    _stream->start(std::move(handlers));
}

void PeerSocket::send(std::string_view bytes) {
    _stream->send(bytes);
}

std::size_t PeerSocket::backlog() const {
    return _stream->backlog();
}

} // namespace server
