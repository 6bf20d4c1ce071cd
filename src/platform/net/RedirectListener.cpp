/*
 * Waits on a loopback port for a browser's redirect and hands its query to the handler. The
 * acceptor takes a connection, starts the next accept and gives the socket to an exchange, which
 * reads the request, has the handler judge it and writes a page. An exchange is kept alive by its
 * pending operations and reaches the acceptor only through a weak callback, so it can finish after
 * the listener is gone.
 */
#include "platform/net/RedirectListener.h"

#include "platform/runtime/Disposable.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/EventLoop.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read_until.hpp>
#include <asio/write.hpp>
#include <fmt/core.h>

namespace platform {
namespace {

using asio::ip::tcp;

// Room for the cookies that other programs on the loopback host have left in the browser.
constexpr std::size_t MAX_REQUEST_SIZE = 64 * 1024;
// Browsers open spare connections and leave them silent.
constexpr double REQUEST_TIMEOUT_MS = 10'000;
constexpr double RETRY_DELAY_MS = 500;

asio::ip::address loopbackOf(const std::string& uri) {
    if (uri == "http://127.0.0.1" || uri == "http://localhost")
        return asio::ip::address_v4::loopback();
    if (uri == "http://[::1]")
        return asio::ip::address_v6::loopback();
    throw Error("The redirect address is not the loopback host.");
}

// From "GET /?code=a&state=b HTTP/1.1" this decodes "code=a&state=b". A request for "/favicon.ico"
// gives nullopt, so the handler never hears of it.
std::optional<encoding::Fields> queryOf(std::string_view request) {
    constexpr std::string_view START = "GET /?";
    if (!request.starts_with(START))
        return std::nullopt;
    request.remove_prefix(START.size());
    return encoding::fromQuery(request.substr(0, request.find_first_of(" \r")));
}

std::string responseOf(std::string_view status, std::string_view text) {
    const std::string page =
        fmt::format("<!DOCTYPE html><meta charset=\"utf-8\"><title>Sign-in</title>"
                    "<body style=\"margin-top:30vh;background:#fbf4e0;color:#2e180c;font:2em serif;"
                    "text-align:center\">{}</body>",
                    text);
    return fmt::format("HTTP/1.1 {}\r\nContent-Type: text/html\r\nContent-Length: {}\r\n"
                       "Cache-Control: no-store\r\nConnection: close\r\n\r\n{}",
                       status, page.size(), page);
}

// One request and its answer. Its pending operation keeps it alive, so the browser gets its page even when
// the redirect has ended the listener.
class Exchange : public std::enable_shared_from_this<Exchange> {
public:
    using Judge = std::function<void(const encoding::Fields& query, bool& isAwaited)>;

    Exchange(tcp::socket socket, Judge judge) : _socket(std::move(socket)), _judge(std::move(judge)) {}

    void start() {
        // One time-out covers both reading and writing. Closing the socket aborts the pending
        // operation, whose handler then lets go of the exchange.
        _timeout = EventLoop::current().schedule(
            REQUEST_TIMEOUT_MS,
            [this] {
                asio::error_code ignored;
                _socket.close(ignored);
            });
        asio::async_read_until(_socket, asio::dynamic_buffer(_bytes, MAX_REQUEST_SIZE), "\r\n\r\n",
                               [self = shared_from_this()](const asio::error_code& error, std::size_t) {
                                   if (!error)
                                       self->answer();
                               });
    }

private:
    void answer() {
        // Stays false when the judge does nothing because the acceptor is gone, and the browser
        // then gets the 400 page.
        bool isAwaited = false;
        if (const auto query = queryOf(_bytes))
            _judge(*query, isAwaited);
        _bytes = isAwaited ? responseOf("200 OK", "You can close this page and go back to the game.")
                           : responseOf("400 Bad Request", "The game is not waiting for this sign-in.");
        // Asio does not copy the buffer, so the page sits in a member; the empty handler holds the
        // exchange until the write is over.
        asio::async_write(_socket, asio::buffer(_bytes),
                          [self = shared_from_this()](const asio::error_code&, std::size_t) {});
    }

    tcp::socket _socket;
    Judge _judge;
    std::string _bytes;
    Subscription _timeout;
};

} // namespace

class RedirectListener::Acceptor : public Disposable {
public:
    Acceptor(const asio::ip::address& address, UserAgent::RedirectHandler handler)
        : _acceptor(EventLoop::current().io(), tcp::endpoint(address, 0)), _handler(std::move(handler)) {
        acceptNext();
    }

    int port() const { return _acceptor.local_endpoint().port(); }

private:
    void acceptNext() {
        _acceptor.async_accept(weakly([this](const asio::error_code& error, tcp::socket socket) {
            if (error) {
                // An accept that fails, say for want of file descriptors, could fail again at
                // once; the pause keeps the loop from spinning.
                _retry = EventLoop::current().schedule(
                    RETRY_DELAY_MS, [this] { acceptNext(); });
                return;
            }
            // Accepting goes on first, so that a silent spare connection cannot hold up the one
            // with the redirect.
            acceptNext();
            const auto judge = [this](const encoding::Fields& query, bool& isAwaited) {
                isAwaited = _handler(query);
            };
            std::make_shared<Exchange>(std::move(socket), weakly(judge))->start();
        }));
    }

    tcp::acceptor _acceptor;
    UserAgent::RedirectHandler _handler;
    Subscription _retry;
};

RedirectListener::RedirectListener(const std::string& redirectUri, UserAgent::RedirectHandler handler) {
    try {
        _acceptor = std::make_shared<Acceptor>(loopbackOf(redirectUri), std::move(handler));
    } catch (const std::system_error& error) {
        // Failures to open or bind the port end here; the Error from loopbackOf() is no
        // system_error and passes unchanged.
        throw Error("Cannot listen for the redirect: " + error.code().message());
    }
    _uri = fmt::format("{}:{}", redirectUri, _acceptor->port());
}

RedirectListener::~RedirectListener() = default;

} // namespace platform
