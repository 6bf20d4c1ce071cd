/*
 * Plays hearts against the local engine in simulated time and checks its pacing, its saved games
 * and its recovery from damaged ones. open() starts an engine whose log entries collect in seen,
 * and playUntil() walks through them, letting answer() respond to the prompts until the wanted
 * entry comes. A game passes from one engine to the next through the single player manager, so a
 * test saves first and then calls open() again. Settings for a new game have to be in place before
 * open().
 */
#include "card_games/hearts_core/engine/HeartsLocal.h"

#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/engine/EngineEvent.h"
#include "card_games/client_core/engine/RemoteEvent.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/client_core/managers/SinglePlayerManager.h"
#include "platform/codecs/Json.h"
#include "rules_scripts/RulesScripts.h"
#include "support/Expect.h"
#include "support/TestApp.h"

#include <algorithm>

namespace qrn::card_games::hearts_core {
namespace {

using namespace client_core;
using platform::Value;
using Cmd = LogEntry::Cmd;

// Milliseconds until the first entries of a new game: none have come at 332, and they are there at
// 333.
constexpr double PULSE = 333;

class HeartsLocalTest : public testing::Test {
protected:
    HeartsLocalTest() {
        app.startManagers();
        rules_scripts::registerRulesScripts();
        SettingsManager::update(setting::NAME, "Ann");
    }

    static SinglePlayerManager& manager() { return SinglePlayerManager::instance(); }
    static std::string saveFile(const char* name) {
        return "savedata/" + Bootstrap::appVersion() + "/" + name;
    }

    // Leaves the present game without saving it, and opens the next.
    void open() {
        if (engine)
            engine->dispose();
        seen.clear();
        // An index into seen, so both have to be reset together; a stale one would skip the first
        // entries of the next game.
        handled = 0;
        engine = HeartsLocal::generate();
        engine->setBusyCheckFunc([this] { return busy; });
        listening = engine->addEventListener(
            EngineEvent::LOG_ENTRY, [this](const EngineEvent& event) { seen.push_back(event.entry()); });
        // Comes last because a resumed game replays its entries during this call, and a listener
        // added later would miss them.
        engine->startGame();
    }

    // Answers every prompt until an entry with the command arrives, or for a turn until the player's own
    // does.
    LogEntry playUntil(Cmd cmd) {
        while (true) {
            if (!app.advanceUntil([&] { return handled < seen.size(); }))
                throw std::runtime_error("The game stands still");
            // A copy, because an answer can append to seen and move its elements.
            const LogEntry entry = seen[handled++];
            const bool mine = entry.player == engine->myPlayerId();
            // The entry is returned unanswered, so the game waits at that prompt and can be saved
            // there.
            if (entry.cmd == cmd && (cmd != Cmd::TURN || mine))
                return entry;
            // A direction is answered whichever player it names; the other prompts only when they
            // are the player's own.
            if (!entry.answered && (mine || entry.cmd == Cmd::DIRECTION))
                answer(entry);
        }
    }

    void answer(const LogEntry& entry) {
        if (entry.cmd == Cmd::DEAL)
            dealt.push_back(entry.card);
        else if (entry.cmd == Cmd::DIRECTION)
            engine->pass({dealt.end() - 3, dealt.end()});
        else if (entry.cmd == Cmd::TURN)
            engine->choose(entry.validCards.front());
        else if (entry.cmd == Cmd::MOON_TURN)
            engine->chooseMoon(MoonRule::OLD);
    }

    long count(Cmd cmd) const { return std::ranges::count(seen, cmd, &LogEntry::cmd); }

    support::TestApp app;
    std::shared_ptr<HeartsLocal> engine;
    platform::Subscription listening;
    std::vector<LogEntry> seen;
    std::vector<std::string> dealt;
    std::size_t handled = 0;
    bool busy = false;
};

TEST_F(HeartsLocalTest, ANewGameArrivesWithTheFirstPulseAndShowsOnlyThePlayersCards) {
    open();
    app.advance(PULSE - 1);
    EXPECT_TRUE(seen.empty());
    app.advance(1);
    EXPECT_EQ(seen.at(2).player, "Ann");
    EXPECT_EQ(count(Cmd::DEAL), 13);
    // All 52 cards are announced as stubs, but just the 13 of the player come with their faces.
    EXPECT_EQ(count(Cmd::DEAL_STUB), 52);
    EXPECT_GT(playUntil(Cmd::DIRECTION).timeoutAt - engine->estimatedTime(), 2e9);
}

TEST_F(HeartsLocalTest, ABusyTableHoldsEntriesBackExceptAfterThePlayersOwnCard) {
    busy = true;
    open();
    app.advance(10 * PULSE);
    EXPECT_TRUE(seen.empty());
    busy = false;
    app.advance(PULSE);
    // Three opponents have passed three cards each, and the player none yet.
    EXPECT_EQ(count(Cmd::PASSED_STUB), 9);

    const LogEntry turn = playUntil(Cmd::TURN);
    busy = true;
    // A refused card leaves the turn open, so the valid one is still accepted on the next line.
    EXPECT_ANY_THROW(engine->choose("XX"));
    engine->choose(turn.validCards.back());
    // No time has passed and the table is busy, yet the player's card is already the next entry.
    EXPECT_EQ(seen.at(handled).card, turn.validCards.back());
}

TEST_F(HeartsLocalTest, AResumedGameReplaysAtOnceAndKeepsItsOwnRules) {
    SettingsManager::update(setting::ALLOW_JACK_OF_DIAMONDS, true);
    SettingsManager::update(setting::POINTS_TO_END, 55.9);
    SettingsManager::update(setting::DIFFICULTY, 2);
    open();
    playUntil(Cmd::WINNER);
    const LogEntry turn = playUntil(Cmd::TURN);
    manager().saveGame(*engine);

    // These changes come after the save, so the resumed game must still have the jack rule on and
    // the queen rule off. Its limit of 55.9 was stored as 55.
    SettingsManager::update(setting::ALLOW_JACK_OF_DIAMONDS, false);
    SettingsManager::update(setting::QUEEN_BREAKS_HEARTS, true);
    open();
    EXPECT_EQ(seen.at(0).seatId, 1);
    // Read straight after open(), without advancing the time: the replay has already reached the
    // turn at which the game was saved.
    EXPECT_EQ(seen.back().validCards, turn.validCards);
    EXPECT_FALSE(engine->savedGameWasDamaged());

    const Value saved = platform::json::decode(engine->saveData())["conductor"];
    const Value& game = saved["_game"];
    EXPECT_EQ(Value(Value::List{game["_allowJackOfDiamonds"], game["_queenBreaksHearts"], game["_maxScore"],
                                saved["_difficulty"]}),
              Value(Value::List{true, false, 55, 2}));
    playUntil(Cmd::GAME_OVER);
}

TEST_F(HeartsLocalTest, AGameSavedWhileTheDiskCannotBeWrittenIsResumedAndReachesTheDiskOnceItCan) {
    open();
    playUntil(Cmd::WINNER);
    const LogEntry turn = playUntil(Cmd::TURN);
    app.storage().block();
    manager().saveGame(*engine);
    // Nothing could be written, so this game is resumed from what the manager still holds in
    // memory.
    open();
    EXPECT_EQ(seen.back().validCards, turn.validCards);

    // A game deleted meanwhile does not come back.
    manager().deleteSavedGame();
    app.storage().unblock();
    // Ten intervals give a write that was still pending ample chance to bring the deleted game
    // back.
    app.advance(10 * PendingWrites::RETRY_INTERVAL);
    EXPECT_FALSE(app.storage().exists(saveFile("saved_game.txt")));

    app.storage().block();
    manager().saveGame(*engine);
    app.advance(10 * PendingWrites::RETRY_INTERVAL);
    app.storage().unblock();
    // After ten intervals of failure a single one is enough, so the retries neither stop nor grow
    // rarer.
    app.advance(PendingWrites::RETRY_INTERVAL);
    EXPECT_TRUE(app.storage().exists(saveFile("saved_game.txt")));
}

TEST_F(HeartsLocalTest, AFinishedGameIsCountedOnceAndNeverSaved) {
    // A limit of 1 makes the first hand the last, as a hand always deals out more points than
    // that.
    SettingsManager::update(setting::POINTS_TO_END, 1);
    open();
    // The body is empty because playUntil() does the playing on the way to each state entry.
    while (playUntil(Cmd::STATE).after != "played") {
    }

    // The scripts finish while the table is busy, so the end is still ahead when the game is resumed.
    busy = true;
    app.advance(10'000);
    manager().saveGame(*engine);
    // The end has not been delivered yet, so no result may be counted.
    EXPECT_TRUE(manager().stats().results.empty());
    busy = false;
    open();
    EXPECT_EQ(playUntil(Cmd::GAME_OVER).result.me, "Ann");

    manager().saveGame(*engine);
    app.advance(10'000);
    EXPECT_FALSE(manager().savedGameExists());
    // Saved, resumed, finished and saved once more, the game still counts as one result.
    ASSERT_EQ(manager().stats().results.size(), 1U);
    EXPECT_EQ(manager().stats().results[0].scores.size(), 4U);
}

TEST_F(HeartsLocalTest, ASavedGameThatCannotBeLoadedIsSetAsideForANewOne) {
    open();
    const std::string sound = engine->saveData();
    const auto replaced = [&](std::string_view from, std::string_view to) {
        // Works on a copy and changes the first match; if the text is not found, replace() throws
        // rather than testing an undamaged save.
        return std::string(sound).replace(sound.find(from), from.size(), to);
    };
    // In turn: nothing, a save cut in half, valid JSON of the wrong type, Lua code that would end
    // the process if it ran, and a well-formed save with one unknown value.
    for (const std::string& text : {std::string(), sound.substr(0, sound.size() / 2), std::string("[]"),
                                    std::string("\") os.exit(3) --]]\\"), replaced("\"left\"", "\"up\"")}) {
        app.storage().write(saveFile("saved_game.txt"), text);
        open();
        EXPECT_TRUE(engine->savedGameWasDamaged());
        EXPECT_FALSE(manager().savedGameExists());
        EXPECT_EQ(app.storage().read(saveFile("damaged_game.txt")), text);
        // The replacement has to be playable, not merely opened.
        playUntil(Cmd::TURN);
    }
}

TEST_F(HeartsLocalTest, AGameGoesOnUnderTheNameThatItBeganWith) {
    open();
    playUntil(Cmd::TURN);
    manager().saveGame(*engine);
    SettingsManager::update(setting::NAME, "Bob");
    open();
    EXPECT_FALSE(engine->savedGameWasDamaged());
    EXPECT_EQ(engine->myPlayerId(), "Ann");
    EXPECT_EQ(playUntil(Cmd::TURN).player, "Ann");

    manager().deleteSavedGame();
    open();
    EXPECT_EQ(engine->myPlayerId(), "Bob") << "a new game takes the present name";
}

TEST_F(HeartsLocalTest, ANameFullOfQuotesSurvivesPlayingAndSaving) {
    // Quotes, a closing long bracket, a line break and a format mark would each upset a script or
    // a save into which the name went unescaped.
    const std::string name = "\") os.exit(3) --]]\\'\n{%s}";
    SettingsManager::update(setting::NAME, name);
    open();
    playUntil(Cmd::WINNER);
    manager().saveGame(*engine);
    open();
    EXPECT_FALSE(engine->savedGameWasDamaged());
    EXPECT_EQ(playUntil(Cmd::TURN).player, name);
}

TEST_F(HeartsLocalTest, AnswersAvatarsAndExpressionsAtOnce) {
    SettingsManager::update(setting::AVATAR, "male_avatar_7");
    open();
    std::map<std::string, std::string> answers;
    const auto avatars = engine->addEventListener(
        RemoteEvent::AVATARS_RECEIVED, [&](const RemoteEvent& event) { answers = event.reply.avatars; });
    const auto emotes = engine->addEventListener(RemoteEvent::EMOTE_RECEIVED, [&](const RemoteEvent& event) {
        answers[event.playerId] = event.expression;
    });

    engine->getAvatars({"Ann", "SallyBot", "TommyBot", "BettyBot", "Stranger"});
    // The stranger is left out of the reply. No time is advanced, so the answer arrives within the
    // call.
    EXPECT_EQ(answers, (decltype(answers){{"Ann", "male_avatar_7"},
                                          {"SallyBot", "female_avatar_2"},
                                          {"TommyBot", "male_avatar_1"},
                                          {"BettyBot", "female_avatar_1"}}));
    engine->expression("bored");
    EXPECT_EQ(answers["Ann"], "bored");
}

} // namespace
} // namespace qrn::card_games::hearts_core
