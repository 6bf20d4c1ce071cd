/*
 * Connects the remote hearts engine to a test server and checks the calls it sends and the events
 * it makes of the messages it gets. makeEngine() turns each event into a short text, and settled()
 * lets the pending work finish and hands those texts over, so a test compares plain lists in
 * order. A connection has to be joined before decisions can be sent. Invalid log entries or a lost
 * connection end in an error event, and a disposed engine reports nothing more.
 */
#include "card_games/hearts_core/engine/HeartsRemote.h"

#include "card_games/client_core/engine/EngineEvent.h"
#include "card_games/client_core/engine/RemoteEvent.h"
#include "platform/codecs/Json.h"
#include "support/Expect.h"
#include "support/OnlineClient.h"

#include <numeric>
#include <utility>

namespace qrn::card_games::hearts_core {
namespace {

namespace json = platform::json;
using client_core::EngineEvent;
using client_core::RemoteEvent;
using platform::Value;
using Texts = std::vector<std::string>;

// Each entry is five values: its map, and two keys with theirs.
Value logOf(const std::vector<int>& eventIds) {
    Value::List entries;
    for (const int eventId : eventIds)
        entries.emplace_back(Value::Map{{"eventId", eventId}, {"cmd", "heartsbroken"}});
    return Value::Map{{"log_entries", entries}};
}

// The ids run from 1 without a repeat, so that nothing but the length can cause a refusal.
Value logOfLength(int length) {
    std::vector<int> eventIds(static_cast<std::size_t>(length));
    std::iota(eventIds.begin(), eventIds.end(), 1);
    return logOf(eventIds);
}

struct HeartsRemoteTest : testing::Test, support::OnlineClient {
    HeartsRemoteTest() { server.answer("join", true); }

    void makeEngine() {
        engine = HeartsRemote::generate();
        listeners += engine->addEventListener(
            RemoteEvent::NETWORK_ERROR, [this] { events.push_back("error"); });
        listeners += engine->addEventListener(
            EngineEvent::LOG_ENTRY,
            [this](EngineEvent& event) {
                events.push_back("entry " + std::to_string(event.entry().eventId));
            });
        listeners += engine->addEventListener(
            RemoteEvent::QUEUE_STATUS_RECEIVED,
            [this](RemoteEvent& event) { events.push_back("wait " + std::to_string(event.seconds)); });
        listeners += engine->addEventListener(
            RemoteEvent::EMOTE_RECEIVED,
            [this](RemoteEvent& event) { events.push_back(event.playerId + " is " + event.expression); });
        listeners += engine->addEventListener(RemoteEvent::AVATARS_RECEIVED, [this](RemoteEvent& event) {
            for (const auto& [playerId, avatar] : event.reply.avatars)
                events.push_back(playerId + " wears " + avatar);
        });
    }

    void join() {
        makeEngine();
        engine->startGame();
        app.settle();
    }

    // The member is already null while dispose() runs, and the temporary pointer holds the engine
    // until the call returns. This matters when a listener of the engine itself calls it.
    void disposeEngine() { std::exchange(engine, nullptr)->dispose(); }

    Texts settled() {
        app.settle();
        // Leaves an empty list behind, so the next check sees just what came after this one.
        return std::exchange(events, {});
    }

    std::shared_ptr<HeartsRemote> engine;
    platform::Subscriptions listeners;
    Texts events;
};

TEST_F(HeartsRemoteTest, JoinsAndSendsThePlayersDecisions) {
    join();
    engine->pass({"qs", "10h", "2c"});
    engine->choose("ad");
    engine->chooseMoon(MoonRule::NEW);
    engine->expression("happy");
    // A minute without traffic must not produce an error; the empty list of events below shows
    // that.
    app.advance(60'000);

    Texts calls;
    for (const wirrel::Envelope& call : server.received())
        calls.push_back(call.command + " " + json::encode(call.body));
    // The first call precedes the join and is left out. The bodies are compared as text, so the
    // order of their keys counts too.
    EXPECT_EQ(Texts(calls.begin() + 1, calls.end()),
              (Texts{
                  R"(join {"engine":"hearts"})",
                  R"(engine_command {"cards":["qs","10h","2c"],"command":"pass"})",
                  R"(engine_command {"card":"ad","command":"choose"})",
                  R"(engine_command {"moonRules":"new_moon","command":"chooseMoon"})",
                  R"(expression {"expression_name":"happy"})",
              }));
    EXPECT_EQ(events, Texts());
    EXPECT_EQ(HeartsRemote::generate()->myPlayerId(), "Ann");
}

TEST_F(HeartsRemoteTest, TurnsTheServersMessagesIntoEvents) {
    join();
    // Entries are still delivered at once, whereas the local engine would hold them back.
    engine->setBusyCheckFunc([] { return true; });
    server.sendPing(500);
    server.sendMessage("queue_status", json::decode(R"({"seconds": 12.7})"));
    server.sendMessage("queue_status", "no map");
    server.sendMessage("unheard_of", {});
    server.sendMessage("log_entries", logOf({1, 4}));
    server.sendMessage("expression", json::decode(R"({"expression_name": "bored", "from_player_id": "Bo"})"));
    // 12.7 seconds are cut to 12, a body that is no map counts as 0, and the unknown command
    // passes without an event. Event ids may leave gaps, as from 1 to 4.
    EXPECT_EQ(settled(), (Texts{"wait 12", "wait 0", "entry 1", "entry 4", "Bo is bored"}));
    EXPECT_EQ(engine->estimatedTime(), 500);
}

TEST_F(HeartsRemoteTest, TracksTheEventsThatTheServerSends) {
    join();
    server.sendMessage("track_event",
                       json::decode(R"({"category": "c", "action": "a", "label": "l", "value": 0})"));
    server.sendMessage("track_event", json::decode(R"({"category": "c", "action": "a", "value": null})"));
    app.settle();
    EXPECT_TRUE(app.traceLog().contains("Tracking event: category=c, action=a, label=l, value=0"));
    // A missing label is logged as null and a null value as NaN, which keeps it apart from the
    // real 0 above.
    EXPECT_TRUE(app.traceLog().contains("Tracking event: category=c, action=a, label=null, value=NaN"));
}

TEST_F(HeartsRemoteTest, GivesAKnownAvatarForEachPlayerAskedFor) {
    server.answer("avatars",
                  json::decode(R"({"avatars": {"Ann": "male_avatar_2", "Bo": "../x", "Eve": "default"}})"));
    join();
    engine->getAvatars({"Ann", "Bo", "Cy"});
    // An unknown name and a missing player both fall back to the default. Eve is in the answer but
    // was not asked for, so she gets no event.
    EXPECT_EQ(settled(), (Texts{"Ann wears male_avatar_2", "Bo wears default", "Cy wears default"}));
    EXPECT_EQ(server.call("avatars").body["player_ids"], Value(Value::List{"Ann", "Bo", "Cy"}));
}

TEST_F(HeartsRemoteTest, ARefusedLogEndsTheConnection) {
    const std::pair<Value, Texts> cases[] = {
        {logOf({5, 6, 6, 7}), {"entry 5", "entry 6", "error"}},
        {json::decode(R"({"log_entries": ["no record"]})"), {"error"}},
        {json::decode(R"({"log_entries": 5})"), {"error"}},
    };
    for (const auto& [params, expected] : cases) {
        join();
        server.sendMessage("log_entries", params);
        // Sent after the refusal, so its entry 9 must not show up.
        server.sendMessage("log_entries", logOf({9}));
        EXPECT_EQ(settled(), expected);
        EXPECT_FALSE(server.latestPeer().isOpen);
    }
}

// No game comes near 15,000 values in one message, but a frame of 16 MiB could hold millions.
TEST_F(HeartsRemoteTest, AMessageOfMoreValuesThanAnyGameEndsTheConnection) {
    join();
    // 3000 entries of five values are 15,000 and pass. The 3300 below make 16,500, and the message
    // is refused whole, before its first entry is delivered.
    server.sendMessage("log_entries", logOfLength(3000));
    EXPECT_EQ(settled().size(), 3000u);

    join();
    server.sendMessage("log_entries", logOfLength(3300));
    server.sendMessage("log_entries", logOf({1}));
    EXPECT_EQ(settled(), Texts{"error"});
    EXPECT_FALSE(server.latestPeer().isOpen);
}

TEST_F(HeartsRemoteTest, ALostConnectionIsOneErrorAndOneMoreForEachCall) {
    makeEngine();
    engine->choose("2c");
    EXPECT_EQ(settled(), Texts{"error"}) << "before the start";

    join();
    engine->getAvatars({"Ann"});
    app.settle();
    server.latestPeer().close();
    // One error is for the connection and one for the avatars call, which was still waiting for
    // its answer.
    EXPECT_EQ(settled(), (Texts{"error", "error"}));
    engine->choose("2c");
    // Read without settling: a call on a lost connection reports its error before it returns.
    EXPECT_EQ(events, Texts{"error"});
}

TEST_F(HeartsRemoteTest, ASilentOrAbsentServerIsOneError) {
    for (const char* command : {"join", "identification"}) {
        server.stopAnswering(command);
        join();
        // Long enough for the engine to give up waiting for the answer, which must give one error
        // and not one for each step.
        app.advance(11'000);
        EXPECT_EQ(settled(), Texts{"error"}) << command;
    }
    restartWithServerDown();
    join();
    EXPECT_EQ(settled(), Texts{"error"});
}

TEST_F(HeartsRemoteTest, IsSilentOnceDisposedEvenFromItsOwnEvent) {
    makeEngine();
    engine->startGame();
    // Disposed while the connection is still being set up, so nothing of it may surface later.
    disposeEngine();
    EXPECT_EQ(settled(), Texts());

    join();
    engine->getAvatars({"Ann"});
    // Added after the recording listener, so entry 1 is noted before the engine goes. The rest of
    // the message, with its repeated id, then causes neither entry nor error.
    listeners += engine->addEventListener(EngineEvent::LOG_ENTRY, [this] { disposeEngine(); });
    server.sendMessage("log_entries", logOf({1, 2, 2}));
    EXPECT_EQ(settled(), Texts{"entry 1"});
    EXPECT_FALSE(server.latestPeer().isOpen);

    join();
    engine->getAvatars({"Ann"});
    // Disposing on the first error must also silence the second, which the open avatars call would
    // bring.
    listeners += engine->addEventListener(RemoteEvent::NETWORK_ERROR, [this] { disposeEngine(); });
    server.latestPeer().close();
    EXPECT_EQ(settled(), Texts{"error"});
}

} // namespace
} // namespace qrn::card_games::hearts_core
