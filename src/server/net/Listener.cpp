/*
 * Listens on a TCP address and hands new connections to a handler as PeerSockets. The Acceptor
 * works on the event loop: it waits for one connection, then takes those already queued without
 * waiting, up to a limit. A wait that fails is set up again after a delay.
 */
#include "server/net/Listener.h"

#include "platform/runtime/Disposable.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Trace.h"
#include "server/net/PeerSocket.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace server {

using asio::ip::tcp;
using platform::EventLoop;

namespace {

// Out of descriptors, the waiting connection stays in the queue, and trying again at once would spin.
constexpr double RETRY_DELAY_MS = 500;

// A busy loop comes round seldom, and one connection a round would leave newcomers to time out.
constexpr int MAX_ACCEPTS_AT_ONCE = 64;

// Takes the first address found. A failure to resolve is thrown as a system_error, which the
// Listener's constructor turns into an Error.
tcp::endpoint endpointOf(const std::string& host, int port) {
    tcp::resolver resolver(EventLoop::current().io());
    return *resolver.resolve(host, std::to_string(port), tcp::resolver::passive).begin();
}

} // namespace

class Listener::Acceptor : public platform::Disposable {
public:
    Acceptor(const tcp::endpoint& endpoint, Handler accepted)
        : _acceptor(EventLoop::current().io(), endpoint), _accepted(std::move(accepted)) {
        // Without this, the accept in acceptThoseWaiting would block the whole loop once the queue
        // is empty.
        _acceptor.non_blocking(true);
        acceptNext();
    }

    int port() const { return _acceptor.local_endpoint().port(); }

private:
    void acceptNext() {
        _acceptor.async_accept(weakly([this](const std::error_code& error, tcp::socket socket) {
            if (error)
                return retryLater(error);
            acceptNext();
            handOver(socket);
            acceptThoseWaiting();
        }));
    }

    void acceptThoseWaiting() {
        std::error_code error;
        // The count starts at 1 for the connection that ended the wait, so at most 63 more follow.
        // An error, such as an empty queue, just ends the loop: acceptNext has already set up the
        // next wait.
        for (int count = 1; count < MAX_ACCEPTS_AT_ONCE && !error; ++count) {
            tcp::socket socket = _acceptor.accept(error);
            if (!error)
                handOver(socket);
        }
    }

    void handOver(tcp::socket& socket) {
        std::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        // release gives up the descriptor without closing it, which leaves the PeerSocket to own
        // it.
        _accepted(std::make_unique<PeerSocket>(socket.release()));
    }

    void retryLater(const std::error_code& error) {
        platform::trace("[server] Cannot accept a connection: {}", error.message());
        _retry = EventLoop::current().schedule(RETRY_DELAY_MS, [this] { acceptNext(); });
    }

    tcp::acceptor _acceptor;
    Handler _accepted;
    platform::Subscription _retry;
};

Listener::Listener(const std::string& host, int port, Handler accepted) {
    try {
        _acceptor = std::make_shared<Acceptor>(endpointOf(host, port), std::move(accepted));
    } catch (const std::system_error& error) {
        throw platform::Error("cannot listen on " + host + ":" + std::to_string(port) + ": " +
                              error.code().message());
    }
}

Listener::~Listener() = default;

int Listener::port() const {
    return _acceptor->port();
}

} // namespace server
