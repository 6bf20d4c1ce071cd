/*
 * Checks how a game socket identifies a player, keeps the identity it is given and follows the
 * server's clock. connect replaces the socket, listens before it connects and settles the app, so
 * that events holds what happened to that one socket. Tests change the server's answer or the
 * stored settings beforehand, or silence the server and end the wait themselves. Whether something
 * was stored is read from the settings, in places after a restart.
 */
#include "card_games/client_core/sockets/GameSocket.h"

#include "card_games/client_core/events/GameSocketEvent.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "platform/codecs/Json.h"
#include "support/Expect.h"
#include "support/OnlineClient.h"

#include <cmath>
#include <utility>

namespace qrn::card_games::client_core {
namespace {

namespace json = platform::json;
using Events = std::vector<std::string>;

struct GameSocketTest : testing::Test, support::OnlineClient {
    void connect(GameSocketOptions options = {.autoIdentify = true}) {
        events.clear();
        socket = std::make_shared<GameSocket>(options);
        // The text includes the name as stored at the moment of the event, which makes visible
        // whether listeners run before or after storing.
        listeners += socket->addEventListener(
            GameSocketEvent::IDENTIFICATION_SUCCESS,
            [this] { events.push_back("success, name: " + SettingsManager::fetch(setting::NAME)); });
        listeners += socket->addEventListener(GameSocketEvent::IDENTIFICATION_FAILURE,
                                              [this] { events.push_back("failure"); });
        // Connecting comes after the listeners are added, so that no event can slip by unheard.
        socket->connect();
        app.settle();
    }

    std::shared_ptr<GameSocket> socket;
    platform::Subscriptions listeners;
    Events events;
};

TEST_F(GameSocketTest, ANewPlayerKeepsTheIdentityThatHeIsGiven) {
    connect();
    // A new player has nothing to identify with: the fields are sent as null instead of being left
    // out, and only the version is filled in.
    EXPECT_EQ(server.call("identification").body,
              json::decode(R"({"player_id": null, "token": null, "version": "1.0.0",
        "device_id": null, "vendor_id": null, "ad_id": null, "game_center_id": null})"));
    EXPECT_EQ(events, Events{"success, name: "}) << "listeners come before the identity is stored";
    EXPECT_TRUE(socket->isIdentified());

    // After a restart the identity can come only from storage, which proves that it was saved and
    // not just remembered.
    restart();
    EXPECT_EQ(storedIdentity(), "Ann token-of-ann female_avatar_1");
    connect();
    EXPECT_EQ(server.call("identification").body["player_id"].toText(), "Ann");
    EXPECT_EQ(server.call("identification").body["token"].toText(), TOKEN);

    // The token is a secret: it must appear neither in the trace log nor in the plain settings
    // file.
    EXPECT_FALSE(app.traceLog().contains(TOKEN));
    EXPECT_EQ(app.storage().read("settings.store").find(TOKEN), std::string::npos);
}

TEST_F(GameSocketTest, TheIdentityIsStoredEvenWhenAListenerDisposesTheSocket) {
    // The answer is held back so that a further listener can be added between connecting and being
    // identified.
    server.stopAnswering("identification");
    connect();
    // Emptying the member first leaves the temporary pointer to keep the socket alive until
    // dispose returns.
    listeners += socket->addEventListener(GameSocketEvent::IDENTIFICATION_SUCCESS,
                                          [this] { std::exchange(socket, nullptr)->dispose(); });
    server.respond("identification",
                   json::decode(R"({"player_id": "Bo", "token": "t", "avatar_key": "../x"})"));
    app.settle();
    EXPECT_EQ(storedIdentity(), "Bo t default");
}

// The account that a first identification makes is known by the token in its answer alone.
TEST_F(GameSocketTest, ADismissedSocketWaitsOnlyForTheAnswerThatMakesAnAccount) {
    server.stopAnswering("identification");
    // The name doubles as the token, so the stored identity tells which answer supplied which
    // part.
    const auto answer = [this](const char* name) {
        server.respond("identification",
                       platform::Value::Map{{"player_id", name}, {"token", name}, {"avatar_key", "x"}});
    };
    // Three ways for the wait to end: the time limit passes, the answer arrives, or the answer
    // arrives after a newer token has been stored.
    const std::function<void()> cases[] = {
        [&] { app.advance(11'000); },
        [&] { answer("Bo"); },
        [&] {
            SettingsManager::update(setting::TOKEN.name, "Cy");
            answer("Di");
        },
    };
    for (const auto& ending : cases) {
        // With an empty token the next identification counts as a first one, which is the case in
        // which a dismissed socket waits.
        SettingsManager::update(setting::TOKEN.name, "");
        connect();
        // The test gives up its pointer here, so the waiting socket has to stay alive without it.
        std::exchange(socket, nullptr)->dismiss();
        app.settle();
        EXPECT_TRUE(server.latestPeer().isOpen);
        ending();
        app.settle();
        EXPECT_FALSE(server.latestPeer().isOpen);
        EXPECT_EQ(events, Events()) << "a dismissed socket reports nothing";
    }
    // The second round stores Bo with the token "Bo". The third sets the token to Cy before the
    // answer for Di arrives, so Di is dropped and Bo's name remains beside Cy's token.
    EXPECT_EQ(storedIdentity(), "Bo Cy default") << "a late answer replaces no newer account";

    // A token is stored now, so an unanswered identification would make no account, and dismissing
    // disposes at once.
    connect();
    const std::shared_ptr<GameSocket> withToken = std::exchange(socket, nullptr);
    withToken->dismiss();
    EXPECT_TRUE(withToken->isDisposed());
}

TEST_F(GameSocketTest, AnAnswerWithoutNameOrTokenStoresNothing) {
    // Stores Ann first, so that the loop can show a bad answer leaving an existing identity
    // untouched.
    connect();
    for (const char* answer : {"null", R"({"player_id": "Bo"})", R"({"token": "t"})",
                               R"({"player_id": 5, "token": "t"})", R"({"player_id": "Bo", "token": ""})"}) {
        server.answer("identification", json::decode(answer));
        connect();
        EXPECT_EQ(events, Events{"failure"}) << answer;
        EXPECT_FALSE(socket->isIdentified());
        EXPECT_EQ(storedIdentity(), "Ann token-of-ann female_avatar_1");
    }
}

TEST_F(GameSocketTest, SilenceFailsTheIdentificationButLeavesTheConnection) {
    server.stopAnswering("identification");
    connect();
    // The limit lies after 10 seconds and no later than 11. Only the identification fails; the
    // connection stays usable.
    app.advance(10'000);
    EXPECT_EQ(events, Events());
    app.advance(1000);
    EXPECT_EQ(events, Events{"failure"});
    EXPECT_TRUE(socket->isConnected());
}

TEST_F(GameSocketTest, ALockedTokenIsNotReplacedUnasked) {
    // The vault's contents cannot be read, which has to count as a locked token and not as a
    // missing one. The restart makes the client read them.
    app.storage().write("protected/keyring.vault", "sealed by a keyring that is away");
    restart();
    connect();
    EXPECT_EQ(events, Events{"failure"});
    // Nothing may be sent: an identification without the token would ask for a new account.
    EXPECT_TRUE(server.received().empty());

    connect({.autoIdentify = true, .mayStandInForLockedToken = true});
    // The default options suffice again, and the event already names Ann, because the connection
    // before this one stored the new identity.
    connect();
    EXPECT_EQ(events, Events{"success, name: Ann"});
}

TEST_F(GameSocketTest, FollowsTheServersClockFromItsPings) {
    connect({});
    app.advance(700);
    EXPECT_TRUE(server.received().empty());
    EXPECT_EQ(socket->estimatedTime(), 0);

    // The estimate is the last ping's time plus the time since: 1000.25 and 2.5 seconds make
    // 1002.75. Zero, text and NaN count as no time, so they reset the estimate to 0 and it does
    // not run on.
    const std::pair<platform::Value, double> cases[] = {
        {1000.25, 1002.75}, {0, 0}, {"noon", 0}, {std::nan(""), 0}};
    for (const auto& [time, estimate] : cases) {
        server.sendPing(time);
        app.advance(2500);
        EXPECT_EQ(socket->estimatedTime(), estimate);
    }
}

} // namespace
} // namespace qrn::card_games::client_core
