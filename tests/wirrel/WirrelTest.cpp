/*
 * Checks the bytes that a Wirrel sends and the objects and events that it makes of received bytes.
 * A frame is a length of four bytes, highest first, followed by one MessagePack value. The
 * fixture's single socket connects again and again to a loopback server, whose newest peer plays
 * the other side.
 */
#include "wirrel/Wirrel.h"

#include "platform/codecs/Encoding.h"
#include "platform/codecs/MessagePack.h"
#include "support/Expect.h"
#include "support/LoopbackServer.h"
#include "support/TestLoop.h"
#include "support/TraceLog.h"
#include "wirrel/events/WirrelEvent.h"

namespace wirrel {
namespace {

using Events = std::vector<std::string>;

std::string bytesOf(std::string hex) {
    std::erase(hex, ' ');
    return platform::encoding::fromHex(hex).value();
}

struct WirrelTest : testing::Test {
    WirrelTest() {
        Wirrel::encoder = platform::message_pack::encode;
        Wirrel::decoder = platform::message_pack::decode;
        listeners += socket->addEventListener(
            WirrelEvent::RECEIVED_OBJECT,
            [this](WirrelEvent& event) { events.push_back(event.data.toText()); });
        listeners += socket->addEventListener(
            WirrelEvent::DISCONNECTED, [this] { events.push_back("disconnected"); });
        listeners += socket->addEventListener(WirrelEvent::IO_ERROR, [this] { events.push_back("error"); });
    }

    // Clears the list because the checks leave their events in it, and the loops below connect
    // once for each case.
    support::LoopbackServer::Peer& connect() {
        socket->connect();
        loop.settle();
        events.clear();
        return server.peer(server.peerCount() - 1);
    }

    support::TraceLog log;
    support::TestLoop loop;
    support::LoopbackServer server;
    std::shared_ptr<Wirrel> socket = std::make_shared<Wirrel>("127.0.0.1", server.port());
    platform::Subscriptions listeners;
    Events events;
};

TEST_F(WirrelTest, SendsFramesOnlyWhileConnected) {
    EXPECT_EQ(support::errorOf([&] { socket->sendObject(1); }), "Can not send over a non-connected socket.");
    const auto& peer = connect();
    EXPECT_EQ(support::errorOf([&] { socket->connect(); }), "Can not connect an already connected socket.");

    // 128 is the first number that needs the prefix cc, giving two bytes. Both frames must still
    // arrive although the disconnect follows at once, and that disconnect reports no event.
    socket->sendObject(128);
    socket->sendObject("a");
    socket->disconnect();
    loop.settle();
    EXPECT_EQ(peer.received, bytesOf("00000002 cc80  00000002 a161"));
    EXPECT_FALSE(peer.isOpen);
    EXPECT_EQ(events, Events());
}

TEST_F(WirrelTest, DeliversEveryFrameHoweverTheBytesArrive) {
    // The second frame has bytes to spare, and the peer closes in the middle of the last.
    const std::string stream =
        bytesOf("00000001 c0  00000003 07ffff  00000001 c2  00000003 a26869  00000002 cc");
    // Pieces of 1 and 3 bytes split even the length, while 100 delivers the 29 bytes at once. The
    // unfinished last frame is dropped without an error.
    for (const std::size_t pieceSize : {1, 3, 7, 100}) {
        auto& peer = connect();
        for (std::size_t at = 0; at < stream.size(); at += pieceSize) {
            peer.send(stream.substr(at, pieceSize));
            loop.settle();
        }
        peer.close();
        loop.settle();
        EXPECT_EQ(events, (Events{"null", "7", "false", "hi", "disconnected"})) << pieceSize;
    }
}

TEST_F(WirrelTest, AnUndecodableFrameEndsTheConnection) {
    // An empty payload, the unused byte c1, a number cut short, and two lengths that are refused
    // without waiting for their payload. The value before the bad frame is delivered, the one
    // after it is not.
    for (const std::string bad : {"00000000", "00000001 c1", "00000001 cc", "01000001", "80000000"}) {
        auto& peer = connect();
        peer.send(bytesOf("00000001 01" + bad + "00000001 02"));
        loop.settle();
        EXPECT_EQ(events, (Events{"1", "error"})) << bad;
        EXPECT_FALSE(peer.isOpen);
    }
}

} // namespace
} // namespace wirrel
