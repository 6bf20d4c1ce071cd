/*
 * Plays whole games through the client's remote engine and asks its services about them, all
 * against a real server. Each Person turns the engine's log entries into a hand, a trick, a prompt
 * and a result, and playUntil advances the app while everybody answers prompts. The settings hold
 * one name and one token at a time, so they must be right before a Person starts, and the services
 * speak for whoever was set last.
 */
#include "card_games/client_core/engine/EngineEvent.h"
#include "card_games/client_core/engine/RemoteEvent.h"
#include "card_games/client_core/managers/AvatarManager.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/client_core/resources/ResourceTracker.h"
#include "card_games/client_core/services/ChangeService.h"
#include "card_games/client_core/services/CheckService.h"
#include "card_games/client_core/services/LatestArticleIdService.h"
#include "card_games/client_core/services/LeaderboardMeService.h"
#include "card_games/client_core/services/LeaderboardTopService.h"
#include "card_games/client_core/services/NewsService.h"
#include "card_games/client_core/services/ScoresService.h"
#include "card_games/hearts_core/engine/HeartsRemote.h"
#include "support/TestApp.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>

// The game's own remote engine and services against the real server.
namespace qrn::card_games::hearts_core {
namespace {

using namespace client_core;
using Cmd = LogEntry::Cmd;
using Names = std::vector<std::string>;

// Somebody at a remote engine, who keeps what a table would show.
class Person {
public:
    // The listeners come first so that no entry of the starting game is missed. They hold this, so
    // a Person must stay at its address; the fixture keeps them in a deque.
    Person() {
        _subscriptions += engine->addEventListener(EngineEvent::LOG_ENTRY, this, &Person::engine_logEntry);
        _subscriptions += engine->addEventListener(RemoteEvent::NETWORK_ERROR, [this] { ++networkErrors; });
        engine->startGame();
    }
    ~Person() { engine->dispose(); }

    void move() {
        // The prompt is taken out before the answer goes off, so it is answered once and a new
        // prompt that comes in meanwhile is not wiped out.
        const std::optional<LogEntry> asked = std::exchange(prompt, std::nullopt);
        if (asked && asked->cmd == Cmd::DIRECTION)
            engine->pass({hand.at(0), hand.at(1), hand.at(2)});
        else if (asked && asked->cmd == Cmd::TURN)
            engine->choose(asked->validCards.at(0));
        else if (asked)
            engine->chooseMoon(MoonRule::NEW);
    }

    const std::shared_ptr<HeartsRemote> engine = HeartsRemote::generate();
    Names hand;
    Names trick;
    int tricksSeen = 0;
    std::optional<LogEntry> prompt;
    std::optional<GameResult> result;
    int networkErrors = 0;

private:
    void engine_logEntry(EngineEvent& event) {
        const LogEntry& entry = event.entry();
        if (entry.cmd == Cmd::CHOICE) {
            trick.push_back(entry.card);
        } else if (entry.cmd == Cmd::WINNER) {
            trick.clear();
            ++tricksSeen;
        } else if (entry.cmd == Cmd::GAME_OVER) {
            result = entry.result;
        }
        // DIRECTION concerns the whole table, so it is taken whichever player the entry names.
        if (entry.player == engine->myPlayerId() || entry.cmd == Cmd::DIRECTION)
            seeOwn(entry);
    }

    // SEAT replaces the hand, and later entries change it card by card. Erasing must remove
    // exactly one card, or the hand has drifted from the server's. An entry marked as answered
    // sets no prompt, as move() would answer it again.
    void seeOwn(const LogEntry& entry) {
        const Cmd cmd = entry.cmd;
        if (cmd == Cmd::SEAT)
            hand = entry.cards;
        else if (cmd == Cmd::DEAL || cmd == Cmd::RECEIVED)
            hand.push_back(entry.card);
        else if (cmd == Cmd::PASSED || cmd == Cmd::CHOICE)
            EXPECT_EQ(std::erase(hand, entry.card), 1u);
        else if ((cmd == Cmd::DIRECTION || cmd == Cmd::TURN || cmd == Cmd::MOON_TURN) && !entry.answered)
            prompt = entry;
    }

    // Declared last, so it is destroyed before the engine and the fields that the listeners write
    // to.
    platform::Subscriptions _subscriptions;
};

class RealClientTest : public testing::Test {
protected:
    RealClientTest() {
        app.useServer(server.port());
        app.startManagers();
        AvatarManager::instance().setAvatarNames({"default", "female_avatar_9"});
    }

    // There is one set of settings, so each newcomer is a fresh installation, and the last one stays.
    Person& newcomer(const std::string& name) {
        SettingsManager::update(setting::NAME, name);
        SettingsManager::update(setting::TOKEN, std::string());
        return join();
    }

    Person& join() {
        Person& person = people.emplace_back();
        // The sign-in has to finish here, because the next newcomer overwrites the name and token
        // in the settings.
        app.settle();
        return person;
    }

    void playUntil(const std::function<bool()>& condition) {
        // The condition is checked before anybody moves, so a prompt that fulfils it is still
        // unanswered when the test goes on.
        const auto playOn = [&] {
            if (condition())
                return true;
            std::ranges::for_each(people, &Person::move);
            return false;
        };
        ASSERT_TRUE(app.advanceUntil(playOn, 24 * 3'600'000));
        app.settle();
    }

    template <class Kind, class... Arguments>
    auto resultOf(const Arguments&... arguments) {
        const auto service = tracker.run<Kind>(arguments...);
        app.settle();
        return service->result().value();
    }

    support::TestApp app;
    support::TestServer server;
    ResourceTracker tracker;
    std::deque<Person> people;
};

TEST_F(RealClientTest, FourPeoplePlayFiveGamesAndAreRanked) {
    std::map<std::string, std::string> tokens;
    for (int game = 0; game < 5; ++game) {
        people.clear();
        for (const std::string name : {"Ann", "Bob", "Cyd", "Dee"}) {
            SettingsManager::update(setting::NAME, name);
            // In the first game the map yields an empty token and the server gives out a new one;
            // later games send it back and so belong to the same account.
            SettingsManager::update(setting::TOKEN, tokens[name]);
            join();
            tokens[name] = SettingsManager::fetch(setting::TOKEN);
        }
        // Dee joined last, so the services ask as Dee. She has finished 0 to 4 games here and is
        // still unranked; the fifth brings the rank.
        EXPECT_EQ(resultOf<LeaderboardMeService>().at(0).playerRank, LeaderboardRow::UNRANKED);
        playUntil([&] { return people[0].result.has_value(); });
        for (const Person& person : people) {
            EXPECT_EQ(person.networkErrors, 0);
            EXPECT_EQ(person.result.value().ranking, people[0].result->ranking);
        }
    }

    const StatsRecord stats = resultOf<ScoresService>();
    ASSERT_EQ(stats.results.size(), 5u);
    for (const StatsRecord::Score& score : stats.results[0].scores) {
        EXPECT_EQ(score.points, people[0].result->standingOf(score.name)->points);
        EXPECT_EQ(score.me, score.name == "Dee");
    }
    EXPECT_GE(stats.results[0].scores.back().points, 100);

    const std::vector<LeaderboardRow> top = resultOf<LeaderboardTopService>();
    ASSERT_EQ(top.size(), 4u);
    EXPECT_TRUE(std::ranges::is_sorted(top, std::greater(), &LeaderboardRow::rating));
    EXPECT_EQ(std::ranges::find(top, true, &LeaderboardRow::me)->playerRank, stats.rank);
    EXPECT_EQ(resultOf<LeaderboardMeService>(), top);
}

TEST_F(RealClientTest, OnePersonPlaysThreeComputers) {
    Person& ann = newcomer("Ann");
    playUntil([&] { return ann.prompt.has_value(); });
    EXPECT_NEAR(app.now(), 15'000, 1);
    // timeoutAt is given in the server's time, so it is compared with the engine's estimate of
    // that time and not with app.now().
    EXPECT_NEAR(ann.prompt->timeoutAt - ann.engine->estimatedTime(), 30, 0.01);

    playUntil([&] { return ann.result.has_value(); });
    EXPECT_EQ(ann.networkErrors, 0);
    EXPECT_EQ(ann.result->me, "Ann");
    for (const char* computer : {"Bot1", "Bot2", "Bot3"})
        EXPECT_TRUE(ann.result->standingOf(computer));
    EXPECT_EQ(resultOf<ScoresService>().results.at(0).scores.size(), 4u);
}

TEST_F(RealClientTest, ADropAndAReturnInTheMiddleOfATrick) {
    for (const char* name : {"Ann", "Bob", "Cyd", "Dee"})
        newcomer(name);
    // Dee came last, so the settings still hold her token and she is the one who can return. The
    // condition stops play with at least three tricks done, cards on the table and her prompt
    // open.
    playUntil([&] { return people[3].tricksSeen > 2 && people[3].prompt && !people[3].trick.empty(); });
    const Names hand = people[3].hand;
    const Names trick = people[3].trick;
    people.pop_back();
    // The check reports a game to return to while hers is still going on, and none once it has
    // ended.
    EXPECT_TRUE(resultOf<CheckService>());

    Person& dee = join();
    EXPECT_EQ(dee.hand, hand);
    EXPECT_EQ(dee.trick, trick);
    EXPECT_EQ(dee.prompt.value().cmd, Cmd::TURN);

    playUntil([&] { return dee.result.has_value(); });
    EXPECT_EQ(dee.networkErrors, 0);
    EXPECT_FALSE(resultOf<CheckService>());
}

TEST_F(RealClientTest, AFirstStartGetsAnIdentityTheNewsAndThenANameOfItsOwn) {
    EXPECT_EQ(resultOf<LatestArticleIdService>(), resultOf<NewsService>().latestArticleId);
    EXPECT_TRUE(SettingsManager::fetch(setting::NAME).starts_with("Guest"));

    SettingsManager::update(setting::NAME, std::string("Ann"));
    EXPECT_TRUE(resultOf<ChangeService>("Ann", "female_avatar_9").success);
    resultOf<CheckService>();
    EXPECT_EQ(SettingsManager::fetch(setting::NAME), "Ann");
    EXPECT_EQ(SettingsManager::fetch(setting::AVATAR), "female_avatar_9");
    // All the services above worked with one account: a lost token would have led to a second.
    EXPECT_EQ(server.query("SELECT count(*) FROM accounts"), "1");
}

} // namespace
} // namespace qrn::card_games::hearts_core
