/*
 * Drives an RpcWirrel against a scripted server on a test loop and compares what it reports, in
 * order. The recording socket and the request callbacks write into one list, which settled() hands
 * over and empties, so each check sees what happened since the last one. In that list upper-case
 * words are events, names with parentheses are the overridden hooks, and the rest comes from
 * messages, pings and requests. The tests cover matching of responses, timeouts, and the ways in
 * which a connection ends.
 */
#include "wirrel/RpcWirrel.h"

#include "platform/codecs/Json.h"
#include "platform/codecs/MessagePack.h"
#include "support/Expect.h"
#include "support/Mutations.h"
#include "support/ScriptedServer.h"
#include "support/TestLoop.h"
#include "support/TraceLog.h"
#include "wirrel/Wirrel.h"
#include "wirrel/events/RpcWirrelEvent.h"

#include <algorithm>
#include <utility>

namespace wirrel {
namespace {

using platform::Value;
using Events = std::vector<std::string>;

// Writes its events and hooks into one list.
class RecordingSocket final : public RpcWirrel {
public:
    RecordingSocket(int port, Events& events) : RpcWirrel("127.0.0.1", port), _events(events) {
        // Keeps what follows the last underscore of the type's name, so a name ending in _FAILED
        // is recorded as FAILED.
        for (const auto type :
             {RpcWirrelEvent::CONNECTED, RpcWirrelEvent::DISCONNECTED, RpcWirrelEvent::FAILED})
            _subscriptions += addEventListener(
                type, [this, type] { _events.emplace_back(type.name.substr(type.name.rfind('_') + 1)); });
        _subscriptions += addEventListener(
            RpcWirrelEvent::RECEIVED_MESSAGE,
            [this](RpcWirrelEvent::Message& event) {
                _events.push_back("message " + event.message.command());
            });
        _subscriptions +=
            addEventListener(RpcWirrelEvent::RECEIVED_PING, [this](RpcWirrelEvent::Ping& event) {
                _events.push_back("ping " + event.params["time"].toText());
            });
    }

private:
    void connected() override { _events.push_back("connected()"); }
    void disconnected() override { _events.push_back("disconnected()"); }
    void failed(RpcObject::Reason) override { _events.push_back("failed()"); }

    Events& _events;
};

struct RpcWirrelTest : testing::Test {
    RpcWirrelTest() {
        Wirrel::encoder = platform::message_pack::encode;
        Wirrel::decoder = platform::message_pack::decode;
        connectAnew();
    }

    // Replaces the socket and takes its two connection entries off the list, so a test starts with
    // an empty one.
    void connectAnew() {
        socket = std::make_shared<RecordingSocket>(server.port(), events);
        socket->connect();
        EXPECT_EQ(settled(), (Events{"CONNECTED", "connected()"}));
    }

    // Settles after sending, so that the server has the request before a test looks it up by its
    // command. With a timeout of 0 it has no deadline.
    void request(const std::string& command, int timeout = 0) {
        socket->sendRequest(
            command, {},
            [this, command](const Value& result) { events.push_back(command + " = " + result.toText()); },
            [this, command] { events.push_back(command + " failed"); }, timeout);
        loop.settle();
    }

    // The member is null before dispose runs, and the temporary pointer keeps the socket alive
    // until dispose returns. After that the fixture no longer holds it, even when this is called
    // from one of the socket's own callbacks.
    void disposeSocket() { std::exchange(socket, nullptr)->dispose(); }

    Events settled() {
        loop.settle();
        return std::exchange(events, {});
    }

    support::TraceLog log;
    support::TestLoop loop;
    support::ScriptedServer server;
    // Declared before the socket, which refers to this list, so that it is destroyed later.
    Events events;
    std::shared_ptr<RpcWirrel> socket;
};

TEST_F(RpcWirrelTest, WritesTheThreeEnvelopes) {
    const auto textOf = [](const Envelope& envelope) { return platform::json::encode(envelope.toValue()); };
    EXPECT_EQ(textOf(Envelope::request("1", "c", {})),
              R"({"type":"rpcRequest","request":{"command":"c","params":{},"messageId":"1"}})");
    EXPECT_EQ(textOf(Envelope::message("1", "c", {})),
              R"({"type":"rpcMessage","message":{"command":"c","params":{},"messageId":"1"}})");
    EXPECT_EQ(textOf(Envelope::response("1", {})),
              R"({"type":"rpcResponse","response":{"result":null,"messageId":"1"}})");

    const std::string id = newMessageId();
    // The id has 13 digits, a colon, nine characters, a colon and nine more: 13 + 1 + 9 + 1 + 9 =
    // 33, with the second colon at index 23.
    EXPECT_TRUE(id.starts_with("1767225600000:") && id.size() == 33 && id[23] == ':') << id;
}

TEST_F(RpcWirrelTest, EachResponseFindsItsRequestOnce) {
    request("first");
    request("second");
    // A response without a result is dropped and leaves its request open. The null sent further
    // down is a result, and completes it.
    server.sendObject(Value::Map{{"type", "rpcResponse"},
                                 {"response", Value::Map{{"messageId", server.call("first").messageId}}}});
    server.respond("second", 2);
    server.respond("first", nullptr);
    // The request has had its answer, so a second response with the same id finds nothing to call.
    server.respond("second", 3);
    EXPECT_EQ(settled(), (Events{"second = 2", "first = null"}));
}

TEST_F(RpcWirrelTest, DropsWhatIsNoCompleteEnvelope) {
    for (const char* text : {
             R"(null)",
             R"([1])",
             R"({"type":"rpcMessage","request":{"command":"c","params":{},"messageId":"1"}})",
             R"({"type":"rpcMessage","message":{"command":"c","params":null,"messageId":"1"}})",
             R"({"type":"rpcMessage","message":{"command":5,"params":{},"messageId":"1"}})",
             R"({"type":"rpcMessage","message":{"command":"c","params":{},"messageId":1}})",
             R"({"type":"rpcRequest","request":{"command":"wirrel_ping","messageId":"1"}})",
         })
        server.sendObject(platform::json::decode(text));
    // Arrives only if the malformed objects before it have left the connection open.
    server.sendMessage("good", {});
    EXPECT_EQ(settled(), Events{"message good"});
}

TEST_F(RpcWirrelTest, ARequestTimesOutAtTheFirstSweepPastItsDeadline) {
    loop.advance(300);
    request("slow", 10);
    request("patient");
    ASSERT_TRUE(loop.advanceUntil([&] { return !events.empty(); }));
    // Sent after 300 ms with a timeout of 10 seconds, the request is due at about 10,300 but fails
    // in the sweep at 11,000.
    EXPECT_EQ(loop.now(), 11'000);

    // The timeout has already ended this request, so its response is ignored and the connection
    // stays up.
    server.respond("slow", "too late");
    loop.advance(100'000);
    EXPECT_EQ(settled(), Events{"slow failed"});
    EXPECT_TRUE(socket->isConnected());
}

TEST_F(RpcWirrelTest, AnswersPingsAndLeavesOtherRequestsToListeners) {
    // Holding the request lets the test answer after the event is over. The ping, which came
    // second, has been answered by then.
    std::shared_ptr<RpcReceivedRequest> kept;
    const auto listener = socket->addEventListener(
        RpcWirrelEvent::RECEIVED_REQUEST, [&](RpcWirrelEvent::Request& event) { kept = event.request; });
    server.sendObject(Envelope::request("question", "ask", {}).toValue());
    server.sendPing(12.5);
    EXPECT_EQ(settled(), Events{"ping 12.5"});

    socket->respond(*kept, 42);
    EXPECT_EQ(support::errorOf([&] { socket->respond(*kept, 43); }),
              "You must only reply to a request one time.");
    loop.settle();
    // Two replies and not three: the refused second answer was never sent.
    ASSERT_EQ(server.received().size(), 2);
    EXPECT_EQ(server.received()[0].toValue(), Envelope::response("ping", "pong").toValue());
    EXPECT_EQ(server.received()[1].toValue(), Envelope::response("question", 42).toValue());
}

TEST_F(RpcWirrelTest, AfterThePeerClosesAListenerMayConnectAgain) {
    request("pending");
    const auto listener = socket->addEventListener(RpcWirrelEvent::DISCONNECTED, [&] { socket->connect(); });
    server.latestPeer().close();
    // The old connection is reported to its end, with its request failed and its hook called,
    // before the new one appears.
    EXPECT_EQ(settled(),
              (Events{"DISCONNECTED", "pending failed", "disconnected()", "CONNECTED", "connected()"}));
}

TEST_F(RpcWirrelTest, AFailureIsFinal) {
    request("pending");
    // MessagePack leaves the byte C1 unused, so this complete frame cannot be decoded.
    server.latestPeer().send(frame("\xC1"));
    EXPECT_EQ(settled(), (Events{"FAILED", "pending failed", "failed()"}));
    EXPECT_EQ(support::errorOf([&] { socket->connect(); }), "Can not connect when in state: failed");

    socket->sendMessage("late", {}, [&] { events.push_back("late failed"); });
    // Checked without settling, as the failure callback runs inside sendMessage.
    EXPECT_EQ(events, Events{"late failed"});
}

TEST_F(RpcWirrelTest, ItsOwnDisconnectFailsRequestsWithoutAnEvent) {
    request("pending");
    socket->disconnect();
    EXPECT_EQ(settled(), Events{"pending failed"});
    EXPECT_TRUE(socket->isInitialized());
    EXPECT_FALSE(server.latestPeer().isOpen);

    // A disconnect during the attempt does not stop it; dispose does, and no event follows.
    socket->connect();
    socket->disconnect();
    EXPECT_TRUE(socket->isConnecting());
    socket->dispose();
    EXPECT_TRUE(socket->isInitialized());
    EXPECT_EQ(settled(), Events());
}

// Disposes in turn from an event listener, a result callback and a timeout callback. Each time the
// other open request must still fail, once.
TEST_F(RpcWirrelTest, MayBeDisposedFromAnyOfItsCallbacks) {
    request("pending");
    const auto listener = socket->addEventListener(RpcWirrelEvent::DISCONNECTED, [&] { disposeSocket(); });
    server.latestPeer().close();
    EXPECT_EQ(settled(), (Events{"DISCONNECTED", "pending failed", "disconnected()"}));

    connectAnew();
    request("pending");
    socket->sendRequest("last", {}, [&](const Value&) { disposeSocket(); }, {});
    loop.settle();
    server.respond("last", true);
    // Sent to a socket that is already disposed, so it must not show up in the list.
    server.sendMessage("unheard", {});
    EXPECT_EQ(settled(), Events{"pending failed"});

    connectAnew();
    request("pending");
    socket->sendRequest(
        "slow", {}, {}, [&] { disposeSocket(); }, 1);
    // The request named slow times out and its callback disposes the socket during the sweep. The
    // pending one has no deadline and fails through that disposal.
    loop.advance(5000);
    EXPECT_EQ(settled(), Events{"pending failed"});
}

TEST_F(RpcWirrelTest, ARequestEndsExactlyOnceWhateverFramesCome) {
    platform::Random random(1);
    for (int run = 0; run < 300; ++run) {
        request("r");
        std::string stream;
        for (const Envelope& envelope :
             {Envelope::request("p", PING_COMMAND, {}), Envelope::response(server.call("r").messageId, 1)})
            stream += frame(platform::message_pack::encode(envelope.toValue()));
        // The damage may hit lengths, ids or contents. Closing afterwards ends the request if no
        // usable response got through, so the list holds either a result or a failure for r, not
        // both. The fixed seed repeats the same 300 runs.
        server.latestPeer().send(support::mutated(stream, random));
        server.latestPeer().close();
        EXPECT_EQ(std::ranges::count_if(settled(),
                                        [](const std::string& event) { return event.starts_with("r "); }),
                  1);
        connectAnew();
    }
}

} // namespace
} // namespace wirrel
