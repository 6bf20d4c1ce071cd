/*
 * Drives the client's services against a loopback server and compares what they report, send and
 * store. resultOf prepares the server's answer and then calls start, which runs the service
 * through the tracker and settles the app, so the answer has to be in place first. The callbacks
 * append to outcomes, which start empties, and the tests read that list together with the stored
 * identity and the commands that reached the server. Time limits are met by advancing the app's
 * clock by hand.
 */
#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/client_core/resources/ResourceTracker.h"
#include "card_games/client_core/services/ChangeService.h"
#include "card_games/client_core/services/CheckService.h"
#include "card_games/client_core/services/ClearScoresService.h"
#include "card_games/client_core/services/LatestArticleIdService.h"
#include "card_games/client_core/services/LeaderboardMeService.h"
#include "card_games/client_core/services/LeaderboardTopService.h"
#include "card_games/client_core/services/LinkFbService.h"
#include "card_games/client_core/services/LinkGameCenterService.h"
#include "card_games/client_core/services/LinkGoogleService.h"
#include "card_games/client_core/services/NewsService.h"
#include "card_games/client_core/services/ScoresService.h"
#include "platform/codecs/Json.h"
#include "support/Expect.h"
#include "support/OnlineClient.h"

namespace qrn::card_games::client_core {
namespace {

namespace json = platform::json;
using Texts = std::vector<std::string>;

constexpr const char* ANN = "Ann token-of-ann female_avatar_1";

struct ServiceTest : testing::Test, support::OnlineClient {
    // Runs a service that writes its outcome into `outcomes`.
    template <class Kind, class... Arguments>
    std::shared_ptr<Kind> start(const Arguments&... arguments) {
        // Emptied here so that the list tells of this run alone. A test that starts two services
        // still gets both endings in one list, provided the first has not ended before the second
        // starts.
        outcomes.clear();
        const auto service = tracker.run<Kind>(
            arguments...,
            typename Kind::Options{.onSuccess = [this](auto&) { outcomes.push_back("success"); },
                                   .onFailure = [this](auto&) { outcomes.push_back("failure"); }});
        // Lets the exchange with the server run. Without it the service would be returned before
        // an answer could reach it.
        app.settle();
        return service;
    }

    // The result of a service that gets this answer; none when it fails.
    template <class Kind, class... Arguments>
    auto resultOf(const std::string& command, const char* answer, const Arguments&... arguments) {
        server.answer(command, json::decode(answer));
        const auto service = start<Kind>(arguments...);
        // Comparing the whole list also rules out a second callback: a service that reports twice
        // fails here just like one that reports the wrong ending.
        EXPECT_EQ(outcomes, Texts{service->result() ? "success" : "failure"}) << answer;
        EXPECT_FALSE(server.latestPeer().isOpen);
        return service->result();
    }

    // The body is compared as encoded text, so the expected strings fix the order of the keys too.
    std::string paramsOf(const std::string& command) const { return json::encode(server.call(command).body); }

    ResourceTracker tracker;
    Texts outcomes;
};

TEST_F(ServiceTest, IdentifiesFirstAndRefreshesTheIdentity) {
    // A falsy answer is still an answer. An empty optional would not equal false, so the service
    // has to succeed with the value false.
    for (const char* no : {"null", "false", "0", "\"\""})
        EXPECT_EQ(resultOf<CheckService>("check", no), false);
    EXPECT_EQ(resultOf<CheckService>("check", "{}"), true);

    EXPECT_EQ(server.commands().at(0), "identification");
    EXPECT_EQ(paramsOf("check"), R"({"engine":"hearts"})");
    EXPECT_EQ(storedIdentity(), ANN);
}

TEST_F(ServiceTest, News) {
    const auto feed =
        resultOf<NewsService>("news", R"({"news": [{"date": "May", "text": "Hi"}], "latest_article_id": 4})");
    // Read before another service runs, the list shows that news is fetched without an
    // identification.
    EXPECT_EQ(server.commands(), Texts{"news"});
    EXPECT_EQ(feed.value().articles.at(0).date + feed->articles.at(0).text, "MayHi");
    EXPECT_EQ(feed->latestArticleId, 4);
    // One entry that is not an article, here the number 7, fails the whole answer although the
    // article id is fine.
    EXPECT_FALSE(resultOf<NewsService>("news", R"({"news": [7], "latest_article_id": 4})"));

    // A number sent as text is accepted, so "5" becomes 5. A missing one gives no result.
    EXPECT_EQ(resultOf<LatestArticleIdService>("latest_article_id", R"({"latest_article_id": "5"})"), 5);
    EXPECT_EQ(resultOf<LatestArticleIdService>("latest_article_id", "{}"), std::nullopt);
}

TEST_F(ServiceTest, ScoresAndLeaderboards) {
    const char* const rows = R"([{"player_rank": 1, "name": "Bo", "rating": 1620, "me": false},
                                 {"player_rank": "T.B.D.", "name": "Ann", "rating": 1500, "me": true}])";
    // Ranks are kept as text, since the server may send words in place of a number: 1 becomes "1"
    // and "T.B.D." stays as it is.
    const std::vector<LeaderboardRow> expected = {{"1", "Bo", 1620, false}, {"T.B.D.", "Ann", 1500, true}};
    EXPECT_EQ(resultOf<LeaderboardTopService>("leaderboard_top", rows), expected);
    EXPECT_EQ(resultOf<LeaderboardMeService>("leaderboard_me", rows), expected);
    EXPECT_FALSE(resultOf<LeaderboardMeService>("leaderboard_me", "[{}]"));

    const char* const stats = R"({"winning_percent": 25, "losing_percent": 75, "rank": 3, "results": []})";
    EXPECT_EQ(resultOf<ScoresService>("scores", stats).value().losingPercent, 75);
    // Of the three entries only one is kept: reading ends at the null. Merely skipping the null
    // would leave two.
    const char* const gap = R"({"winning_percent": 0, "losing_percent": 100,
                                "results": [{"scores": []}, null, {"scores": []}]})";
    EXPECT_EQ(resultOf<ScoresService>("scores", gap).value().results.size(), 1U);
    EXPECT_FALSE(resultOf<ScoresService>("scores", "null"));
    // The same null that fails the scores is enough here, because clearing expects no data back.
    EXPECT_TRUE(resultOf<ClearScoresService>("clear_scores", "null"));

    for (const char* command : {"leaderboard_top", "leaderboard_me", "scores", "clear_scores"})
        EXPECT_EQ(paramsOf(command), R"({"engine":"hearts"})");
}

TEST_F(ServiceTest, AChangeStoresItsAnswerEvenWhenRefused) {
    // The request is the same in each call, so a difference in the stored identity can come only
    // from the answer.
    const auto change = [this](const char* answer) {
        return resultOf<ChangeService>("change", answer, "Bo", "male_avatar_2");
    };

    EXPECT_TRUE(
        change(R"({"success": true, "player_id": "Bo", "avatar_key": "male_avatar_2"})").value().success);
    EXPECT_EQ(paramsOf("change"), R"({"new_player_id":"Bo","new_avatar_key":"male_avatar_2"})");
    // The answer to a change carries no token, so the one from the identification stays.
    EXPECT_EQ(storedIdentity(), "Bo token-of-ann male_avatar_2");

    // A refusal is a result, not a failure: onSuccess runs and the value says false. The name in
    // the answer is stored all the same, and an avatar key that is not accepted becomes "default".
    EXPECT_FALSE(
        change(R"({"success": false, "player_id": "Cy", "avatar_key": "/etc/passwd"})").value().success);
    EXPECT_EQ(storedIdentity(), "Cy token-of-ann default");

    EXPECT_FALSE(change(R"({"success": true, "avatar_key": "male_avatar_2"})"));
    // Ann replaces Cy again because the service identifies itself before it sends the change, and
    // that answer is stored even though the change then fails.
    EXPECT_EQ(storedIdentity(), ANN);
}

TEST_F(ServiceTest, ALinkStoresTheIdentityButIsMarkedOnlyWhenMade) {
    const char* const refused =
        R"({"success": false, "player_id": "Bo", "token": "b", "avatar_key": "default"})";
    const char* const made = R"({"success": true, "player_id": "Cy", "token": "c", "avatar_key": "default"})";
    // The timestamp needs more than 32 bits and must reach the server to the last digit, as the
    // comparison at the end of the test demands.
    const platform::IdentityVerificationData proof{"https://keys.example", "c2FsdA==", "c2ln", 1767225600123};
    // The pair holds the Google mark first and the Game Center mark second.
    const auto marks = [] {
        return std::pair(SettingsManager::fetch(setting::GOOGLE_SIGN_IN),
                         SettingsManager::fetch(setting::GAME_CENTER_SIGN_IN));
    };

    // An answer without a token names no usable account, so it fails and the identity stays Ann's.
    EXPECT_FALSE(
        resultOf<LinkGoogleService>("link_google", R"({"success": true, "player_id": "Bo"})", "access"));
    EXPECT_EQ(storedIdentity(), ANN);
    // A refused link still stores the account from the answer, but sets neither mark.
    EXPECT_FALSE(resultOf<LinkGoogleService>("link_google", refused, "access").value().success);
    EXPECT_FALSE(resultOf<LinkGameCenterService>("link_game_center", refused, "G:1", proof).value().success);
    EXPECT_EQ(storedIdentity(), "Bo b default");
    // Linking to Facebook changes the identity and leaves both marks alone, which is why they are
    // still false below.
    EXPECT_TRUE(resultOf<LinkFbService>("link_fb", made, "77", "access").value().success);
    EXPECT_EQ(storedIdentity(), "Cy c default");
    EXPECT_EQ(marks(), std::pair(false, false));

    resultOf<LinkGoogleService>("link_google", made, "access");
    EXPECT_EQ(marks(), std::pair(true, false));
    resultOf<LinkGameCenterService>("link_game_center", made, "G:1", proof);
    EXPECT_EQ(marks(), std::pair(true, true));

    EXPECT_EQ(paramsOf("link_fb"), R"({"fb_id":"77","fb_auth_token":"access"})");
    EXPECT_EQ(paramsOf("link_google"), R"({"google_auth_token":"access"})");
    // Compared as decoded values, so the order of the keys is free here. The bundle id is not
    // among the arguments; the client adds it.
    EXPECT_EQ(server.call("link_game_center").body,
              json::decode(R"({"game_center_id": "G:1", "salt": "c2FsdA==", "signature": "c2ln",
        "public_key_url": "https://keys.example", "timestamp": 1767225600123, "bundle_id": "test.tarnvale"})"));
}

TEST_F(ServiceTest, FailsOnceWhateverTheServerDoesInPlaceOfAnswering) {
    // In turn: silence, a closed connection, a refused handshake, a frame that holds no proper
    // message, and a frame that breaks off.
    const std::function<void(support::LoopbackServer::Peer&)> misdeeds[] = {
        [](auto&) {},
        [](auto& peer) { peer.close(); },
        [](auto& peer) { peer.send("HTTP/1.1 400 Bad Request\r\n"); },
        [](auto& peer) { peer.send(wirrel::frame("\x07")); },
        [](auto& peer) {
            // Eight bytes cannot hold the twelve characters of the text, so the frame is still
            // incomplete when the connection closes.
            peer.send(wirrel::frame("half a frame").substr(0, 8));
            peer.close();
        },
    };
    for (const char* stage : {"during the request", "during the identification"}) {
        for (const auto& misdeed : misdeeds) {
            start<ScoresService>();
            misdeed(server.latestPeer());
            // Outlasts the time limit, which the silent server needs in order to fail. For the
            // other misdeeds it shows that no second failure follows the first.
            app.advance(11'000);
            EXPECT_EQ(outcomes, Texts{"failure"}) << stage;
            EXPECT_FALSE(server.latestPeer().isOpen);
        }
        // The first round lets the identification pass, so the misdeed meets the request. From
        // here on the identification gets no answer and the second round strikes there.
        server.stopAnswering("identification");
    }

    restartWithServerDown();
    // With no server to reach, the failure comes while start settles, without advancing the clock.
    start<NewsService>();
    EXPECT_EQ(outcomes, Texts{"failure"});
}

TEST_F(ServiceTest, ANameChangeGivesUpSoonerThanTheOthers) {
    start<ChangeService>("Bo", "default");
    start<ScoresService>();
    // Both services wait for answers that never come. The change has given up by 6 seconds, while
    // the scores are still waiting at 10 and have failed by 11.
    app.advance(6000);
    EXPECT_EQ(outcomes.size(), 1);
    app.advance(4000);
    EXPECT_EQ(outcomes.size(), 1);
    app.advance(1000);
    EXPECT_EQ(outcomes.size(), 2);
}

TEST_F(ServiceTest, LeavingDuringTheFirstIdentificationKeepsTheAccountThatItMakes) {
    server.stopAnswering("identification");
    start<CheckService>();
    // Disposed while the first identification is unanswered. The server may already have made the
    // account, and its token comes in this one answer, so the answer is still awaited and stored.
    tracker.dispose();
    server.respond("identification", json::decode(R"({"player_id": "Ann", "token": "token-of-ann",
                                                      "avatar_key": "female_avatar_1"})"));
    app.settle();
    EXPECT_EQ(storedIdentity(), ANN);
    // The check itself is never sent, since its service is gone by the time the identification
    // ends.
    EXPECT_EQ(server.commands(), Texts{"identification"});
    EXPECT_FALSE(server.latestPeer().isOpen);
    EXPECT_EQ(outcomes, Texts());
}

TEST_F(ServiceTest, ADisposedServiceClosesItsConnectionAndSaysNothing) {
    start<ScoresService>();
    // The callback leaves its screen, which disposes its own service and the waiting one.
    server.answer("check", true);
    // Run directly, not through start, because the callback has to dispose the tracker while that
    // tracker's own service is still reporting.
    tracker.run<CheckService>(CheckService::Options{.onSuccess = [this](auto&) { tracker.dispose(); }});
    app.settle();
    EXPECT_FALSE(server.latestPeer().isOpen);

    // Far beyond the time limits seen above, so a timer left running by the disposed scores
    // service would show up in outcomes.
    app.advance(30'000);
    EXPECT_EQ(outcomes, Texts());
}

} // namespace
} // namespace qrn::card_games::client_core
