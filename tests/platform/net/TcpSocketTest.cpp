/*
 * Checks the socket's life from connecting to closing against a loopback server, with the loop's
 * clock moved by hand. The handlers add a word or the received bytes to one list of events, so a
 * single comparison covers what happened, in which order and how often. Other tests look at the
 * peer's side, to see that the bytes sent arrive whole.
 */
#include "platform/net/TcpSocket.h"

#include "support/LoopbackServer.h"
#include "support/TestLoop.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace platform {
namespace {

using Events = std::vector<std::string>;
using support::LoopbackServer;

// A port whose backlog is full, so that the system neither accepts nor refuses another connection.
class SilentPort {
public:
    // The address starts without a port, so bind() picks a free one and getsockname() reads it
    // back. Only then can the filler connect to it. Nobody calls accept(), so the filler stays in
    // the queue and takes up its room.
    SilentPort() {
        socklen_t size = sizeof _address;
        auto* const address = reinterpret_cast<sockaddr*>(&_address);
        EXPECT_EQ(bind(_listener, address, size), 0);
        listen(_listener, 0);
        getsockname(_listener, address, &size);
        EXPECT_EQ(connect(_filler, address, size), 0);
    }

    ~SilentPort() {
        close(_filler);
        close(_listener);
    }

    int port() const { return ntohs(_address.sin_port); }

private:
    // Has to come before the sockets' use in the constructor, which passes it to bind() and then
    // overwrites it with the chosen port.
    sockaddr_in _address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    int _listener = socket(AF_INET, SOCK_STREAM, 0);
    int _filler = socket(AF_INET, SOCK_STREAM, 0);
};

struct TcpSocketTest : testing::Test {
    // Replaces the previous socket, if any, which destroys it even in the middle of connecting.
    // The events are kept.
    void connect(const std::string& host, int port) {
        socket.emplace(host, port, 5000,
                       TcpSocket::Handlers{
                           .connected = [this] { events.push_back("connected"); },
                           .received = [this](std::string_view bytes) { events.emplace_back(bytes); },
                           .closed = [this] { events.push_back("closed"); },
                           .failed = [this](const std::string&) { events.push_back("failed"); },
                       });
    }

    support::TestLoop loop;
    LoopbackServer server;
    std::optional<TcpSocket> socket;
    Events events;
};

TEST_F(TcpSocketTest, ConnectsByNameAndHearsThePeerOut) {
    connect("localhost", server.port());
    // Waits for both ends, since the server may notice its peer later than the socket reports the
    // connection.
    ASSERT_TRUE(loop.waitFor([&] { return socket->isConnected() && server.peerCount() == 1; }));
    // Twice the timeout of 5000 passes without an event: the limit applies to connecting, not to
    // an open but idle connection.
    loop.advance(10'000);

    server.peer().send("bye");
    server.peer().close();
    loop.settle();
    EXPECT_EQ(events, (Events{"connected", "bye", "closed"}));
    EXPECT_FALSE(socket->isConnected());
}

TEST_F(TcpSocketTest, SendsMoreThanTheSystemTakesAtOnceInOrder) {
    connect("127.0.0.1", server.port());
    loop.settle();
    std::string sent;
    for (const char filler : {'a', 'b', 'c'}) {
        // Three pieces of 4 MiB make 12 MiB, more than the system buffers at once, so the rest has
        // to wait in the socket. A letter for each piece makes a wrong order visible.
        const std::string piece(4 << 20, filler);
        socket->send(piece);
        sent += piece;
    }
    ASSERT_TRUE(loop.waitFor([&] { return server.peer().received.size() == sent.size(); }));
    // Compared inside EXPECT_TRUE, so that a mismatch does not print megabytes of text.
    EXPECT_TRUE(server.peer().received == sent);
}

TEST_F(TcpSocketTest, ARefusalComesAfterTheConstructorAndOnce) {
    connect("127.0.0.1", LoopbackServer::CLOSED_PORT);
    EXPECT_EQ(events, Events());
    // Goes past the timeout as well, which must not add a second failure to the refusal.
    loop.advance(10'000);
    EXPECT_EQ(events, Events{"failed"});
}

TEST_F(TcpSocketTest, TimesOutOnTheLoopsClock) {
    const SilentPort silent;
    connect("127.0.0.1", silent.port());
    ASSERT_TRUE(loop.advanceUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, Events{"failed"});
    // The failure comes exactly at the limit given to the socket, measured on the loop's clock and
    // not in real time.
    EXPECT_EQ(loop.now(), 5000);
}

TEST_F(TcpSocketTest, SaysNothingOnceDestroyedYetWhatWasSentArrives) {
    // The first two sockets are replaced before the loop turns, so their refusals must never be
    // reported.
    connect("localhost", LoopbackServer::CLOSED_PORT);
    connect("127.0.0.1", LoopbackServer::CLOSED_PORT);
    connect("127.0.0.1", server.port());
    loop.settle();
    socket->send("last words");
    // Destroyed right after sending. The bytes still have to go out, and the connection has to
    // close after them.
    socket.reset();
    loop.advance(10'000);

    EXPECT_EQ(events, Events{"connected"});
    EXPECT_EQ(server.peer().received, "last words");
    EXPECT_FALSE(server.peer().isOpen);
}

} // namespace
} // namespace platform
