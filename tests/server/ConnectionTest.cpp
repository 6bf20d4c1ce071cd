/*
 * Tests the life of a single connection: pings, time limits, malformed or oversized input, and
 * limits on what the server holds for a client. Most tests use the fixture's clients on a
 * simulated clock, so limits can be checked to the millisecond; one opens a raw socket in order
 * never to read. Bytes are built by frameOf and requestFor where a test has to send something that
 * a proper client would not. Several tests end by showing that other clients are still served.
 */
#include "ServerFixture.h"
#include "platform/codecs/MessagePack.h"
#include "server/Client.h"
#include "server/net/StrangerFrames.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

namespace server {
namespace {

using ConnectionTest = ServerFixture;

std::string frameOf(const Value& value) {
    return wirrel::frame(platform::message_pack::encode(value));
}

std::string requestFor(const std::string& command, Value params = {}) {
    return frameOf(wirrel::Envelope::request("1", command, std::move(params)).toValue());
}

// Seven pings from 0 to 60 seconds, both ends included, fit one every ten seconds. After the last
// answer the connection lives for 30 seconds: it is open at 29,999 ms and closed one later.
TEST_F(ConnectionTest, PingsAtOnceAndRegularlyAndDropsWhoeverStopsAnswering) {
    TestClient& ann = signIn("Ann");
    loop.advance(60'000);
    const Value::List times = column(ann.received("wirrel_ping"), "time");
    ASSERT_EQ(times.size(), 7u);
    EXPECT_EQ(times.front(), Value(support::ManualClock::START_EPOCH_SECONDS));
    EXPECT_EQ(times.back(), Value(support::ManualClock::START_EPOCH_SECONDS + 60));

    ann.answersPings = false;
    loop.advance(29'999);
    EXPECT_TRUE(ann.isOpen());
    loop.advance(1);
    EXPECT_FALSE(ann.isOpen());
}

TEST_F(ConnectionTest, DropsWhoeverNeverIdentifies) {
    TestClient& stranger = connect();
    loop.advance(Client::IDENTIFICATION_TIMEOUT_MS - 1);
    // A request that needs no identity must not extend the time limit.
    stranger.request("news");
    loop.advance(1);
    EXPECT_FALSE(stranger.isOpen());
}

TEST_F(ConnectionTest, BadInputClosesThatConnectionOnly) {
    TestClient& bystander = signIn("Ann");
    // The input with null bytes is given its length of 4, since a string made from the bare
    // literal would end at the first null. The padded list alone has as many values as a frame may
    // hold, so the envelope around it goes beyond the limit.
    std::vector<std::string> inputs = {
        wirrel::frame(""),
        wirrel::frame("\xC1"),
        wirrel::frame(std::string(100'000, '\x91')),
        std::string("\x00\x10\x00\x01", 4),
        requestFor("padded", Value::List(Connection::MAX_VALUES_PER_FRAME)),
        "GET / HTTP/1.1\r\n\r\n",
        frameOf(Value::Map{{"type", "rpcRequest"}}),
        frameOf(wirrel::Envelope::message("1", "engine_command", {}).toValue()),
    };
    // These commands need an identity and are sent before there is one.
    for (const char* command :
         {"join", "check", "change", "scores", "clear_scores", "leaderboard_top", "leaderboard_me", "avatars",
          "latest_article_id", "link_fb", "link_google", "link_game_center"})
        inputs.push_back(requestFor(command));

    for (const std::string& input : inputs) {
        TestClient& offender = connect();
        // The identification travels in the same send as the bad input. If the server read on
        // after the offence, it would create an account, and the count below would be more than
        // Ann's 1.
        offender.sendBytes(input + requestFor("identification"));
        EXPECT_TRUE(loop.waitFor([&] { return !offender.isOpen(); }, 5000)) << input.substr(0, 100);
    }
    EXPECT_EQ(server->query("SELECT count(*) FROM accounts"), "1") << "nothing after the offence is read";
    EXPECT_EQ(bystander.request("check"), Value(false));
}

TEST_F(ConnectionTest, OddButHarmlessCallsLeaveItOpen) {
    TestClient& client = connect();
    EXPECT_EQ(client.request("no_such_command"), Value());
    // The 200 bytes leave room for the envelope, so the frame stays just within the limit.
    EXPECT_EQ(client.request("padded", std::string(Connection::MAX_FRAME_SIZE - 200, 'x')), Value());
    client.request("identification", Value::Map{{"player_id", Value::List{1}}, {"token", 5}});
    for (const Value& params : Value::List{"text", 5, Value::List{1}, Value::Map{}}) {
        for (const char* message : {"engine_command", "expression", "no_such_message"})
            client.sendMessage(message, params);
        for (const char* command : {"change", "avatars", "exceptions", "link_fb", "join"})
            EXPECT_NO_THROW(client.request(command, params)) << command;
    }
}

TEST_F(ConnectionTest, ALongAnswerArrivesWhole) {
    // 12 << 20 is 12,582,912 bytes. The comparison is made inside EXPECT_TRUE so that a failure
    // does not print two such texts.
    const std::string article(12 << 20, 'a');
    server->addArticle(article);
    EXPECT_TRUE(connect().request("news")["news"].asList().at(0)["text"].asText() == article);
}

TEST_F(ConnectionTest, StrangersHoldLittleInAllAndTheNewestGoFirst) {
    TestClient& ann = signIn("Ann");
    TestClient& bob = signIn("Bob");
    const std::string whole = requestFor("padded", std::string(Connection::MAX_FRAME_SIZE - 200, 'x'));
    const std::string nearlyWhole = whole.substr(0, whole.size() - 1);
    bob.sendBytes(nearlyWhole);
    // The first is still sending when the others come.
    const std::size_t half = nearlyWhole.size() / 2;
    std::vector<TestClient*> strangers{&connect()};
    strangers.front()->sendBytes(nearlyWhole.substr(0, half));
    // Eight more strangers come than there is room for at a full frame each, so some have to be
    // dropped. Each lacks one byte, which keeps his frame unfinished and his bytes held.
    while (strangers.size() < StrangerFrames::MAX_HELD / Connection::MAX_FRAME_SIZE + 8) {
        strangers.push_back(&connect());
        strangers.back()->sendBytes(nearlyWhole);
        loop.settle();
    }
    // The oldest stranger grows last. He must still be kept, because age counts from his arrival
    // and not from his latest bytes.
    strangers.front()->sendBytes(nearlyWhole.substr(half));
    loop.settle();

    const auto isOpen = [](const TestClient* client) { return client->isOpen(); };
    const auto firstClosed = std::ranges::find_if(strangers, std::not_fn(isOpen));
    const std::ptrdiff_t kept = firstClosed - strangers.begin();
    EXPECT_GE(kept, 25) << "each holds at most a quarter beyond his frame";
    EXPECT_LT(kept, std::ssize(strangers));
    // Nobody after the first closed one is open, so those dropped are exactly the latest arrivals.
    EXPECT_TRUE(std::none_of(firstClosed, strangers.end(), isOpen));
    EXPECT_TRUE(bob.isOpen()) << "he has identified";
    EXPECT_EQ(ann.request("check"), Value(false));

    // Those that stay are served, and what they held is free again once their frames are whole.
    const std::string lastByte = whole.substr(whole.size() - 1);
    strangers.erase(firstClosed, strangers.end());
    strangers.push_back(&connect());
    for (TestClient* stranger : strangers) {
        // The last byte completes the frame of each one kept. The newcomer sends a whole frame at
        // once and finds room, which shows that the space was given back.
        stranger->sendBytes(stranger == strangers.back() ? whole : lastByte);
        EXPECT_EQ(stranger->request("no_such_command"), Value());
    }
}

TEST_F(ConnectionTest, DropsWhoeverDoesNotRead) {
    server->addArticle(std::string(100'000, 'a'));
    const int deaf = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{
        AF_INET, htons(static_cast<std::uint16_t>(server->port())), {htonl(INADDR_LOOPBACK)}};
    // The qualified name picks the system call, since the fixture has a connect of its own.
    ASSERT_EQ(::connect(deaf, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    const std::string request = requestFor("news");
    // Each request asks for at least 100,000 bytes that are never read, so the answers pile up at
    // the server. MSG_NOSIGNAL makes send fail once the server has closed the connection;
    // otherwise the signal would end the test process.
    for (int sent = 0; sent < 1000 && send(deaf, request.data(), request.size(), MSG_NOSIGNAL) > 0; ++sent)
        loop.settle();
    close(deaf);
    EXPECT_TRUE(trace.contains("does not read"));
    EXPECT_EQ(signIn("Ann").name(), "Ann");
}

} // namespace
} // namespace server
