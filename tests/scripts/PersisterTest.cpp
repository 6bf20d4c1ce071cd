/*
 * Tests that a game can be saved and loaded without changing, and that damaged saves are refused.
 * The Lua function resume puts a loaded conductor in place of the running one, and later steps
 * then play on with it. Comparing the save made before with the one made after the load shows
 * whether anything was lost. Other tests fix the layout of the saved record and break it in one
 * place at a time.
 */
#include "platform/codecs/Json.h"
#include "scripts/ScriptsTest.h"

namespace scripts {
namespace {

class PersisterTest : public ScriptsTest {
protected:
    PersisterTest() {
        // The global game must follow the new conductor, or later calls would reach the old one.
        // The scheduler is emptied before resetTimers(), since a reset after it would remove the
        // new timers too.
        lua.eval(R"(
            function resume(text)
                conductor = Persister:new():load(text)
                game = conductor:getGame()
                Scheduler.scheduler:reset()
                conductor:resetTimers()
            end)");
    }

    void reloadAndCompare() {
        const Value saved = savedGame();
        lua.call("resume", {platform::json::encode(saved)});
        // ASSERT leaves only this helper, so a caller that must stop has to wrap the call, as the
        // loop over a whole game does.
        ASSERT_EQ(savedGame(), saved);
    }
};

TEST_F(PersisterTest, AGameLoadedAtAnyPointIsInTheSamePositionAndPlaysToItsEnd) {
    start({.rules{.jackOfDiamonds = true, .queenBreaksHearts = true, .pointsToEnd = 30},
           .people{"c"},
           .opponents = "AiSmarter AiSmart AiSmarter AiSmartOld"});
    while (!referee->gameOver()) {
        const auto logged = log.size();
        // A step may log nothing, so this steps on until the log has grown before the next reload.
        while (log.size() == logged)
            step();
        ASSERT_NO_FATAL_FAILURE(reloadAndCompare());
    }
    // Lua compares tables by identity, so the winner must be the very player object in the list
    // and not a copy made by loading.
    EXPECT_EQ(get("game._winner == game:getPlayers()[game._winner.playerId]"), Value(true));
}

TEST_F(PersisterTest, AMoonChoiceSurvivesForAPersonAndForAComputer) {
    // Seat a shoots the moon in both rounds. It is a person in the first round and played by the
    // computer in the second, where b is the person.
    for (const char* person : {"a", "b"}) {
        start({.people{person}, .hands = ONE_SUIT_EACH});
        skipPass();
        stepUntil("mooning");
        reloadAndCompare();
        stepUntil("scored");
        EXPECT_EQ(entries("moonShot").size(), 1U);
        EXPECT_EQ(entries("timeout").size(), 0U);
    }
}

TEST_F(PersisterTest, WritesTheKnownLayout) {
    // Each of the four seats takes two hand ids, for its cards and its passed cards. Counting from
    // 7, the first seat gets 7 and 8 and the next free id is 7 + 8 = 15.
    lua.eval("Hand.nextHandId = 7 conductor = Conductor:new(2147483648, 2147483648)"
             "conductor:startSinglePlayer('Ann')");
    const auto keysOf = [](const Value& record) {
        std::set<std::string> keys;
        for (const auto& entry : record.asMap())
            keys.insert(entry.key);
        return keys;
    };
    using Keys = std::set<std::string>;
    const Value saved = savedGame();
    const Value& seat = saved["conductor"]["_game"]["_seats"].asList()[0];

    EXPECT_EQ(saved["hand.static.nextHandId"], Value(15));
    EXPECT_EQ(keysOf(saved["conductor"]),
              (Keys{"_passingTimeout", "_turnTimeout", "_difficulty", "_players", "_game"}));
    EXPECT_EQ(
        saved["conductor"]["_players"].asList()[2],
        Value(
            Map{{"id", "Ann"}, {"human", true}, {"ai", "AiSmarter"}, {"aiParams", Map{{"difficulty", 3}}}}));
    EXPECT_EQ(keysOf(seat), (Keys{"playerId", "cards", "totalPoints", "points", "passedCards", "human",
                                  "timeoutCount", "disconnected", "_aiClassName", "_aiParams", "ai"}));
    // An equal set of keys means that a field added to the save or dropped from it fails here.
    EXPECT_EQ(keysOf(seat["ai"]), (Keys{"_difficulty", "_seats"}));
    EXPECT_EQ(seat["passedCards"], Value(Map{{"handId", 8}, {"_cards", List{}}}));
    EXPECT_EQ(seat["cards"]["_cards"].asList()[0], Value(Map{{"num", 48}, {"visible", true}}));
}

TEST_F(PersisterTest, RefusesADamagedGameWhenItIsLoaded) {
    start({.opponents = "AiSmarter AiSmarter AiSmarter AiSmarter"});
    // Six cards make one finished trick and two cards of the next, so the damage below finds a
    // past trick, a suit led and a seat to move.
    while (entries("choice").size() < 6)
        step();
    lua.eval("text = Persister:new():save(conductor, true)");
    // Many of these values would be fine by themselves, such as another seat to move or a card
    // copied from seat 2, and are wrong only against the rest of the record.
    for (const std::string damage : {
             "g._state = 'napping'",
             "g._turnSeat = g._turnSeat % 4 + 1",
             "g._trickSuit = nil",
             "g._maxScore = 'many'",
             "g._eventId = g._eventId + 1",
             "g._checkpointEventId = 0",
             "g._seats[4] = nil",
             "g._seats[2].playerId = 'a'",
             "g._seats[1].cards._cards[1] = g._seats[2].cards._cards[1]",
             "g._seats[1].cards._cards[1].num = 52",
             "g._seats[1]._aiClassName = 'os'",
             "g._seats[1].ai._seats[3] = {}",
             "g._tricks[1].cards[2] = 'zz'",
             "g._tricks[1].winnerSeat = 5",
             "table.remove(g._deck._used)",
         }) {
        // The text is decoded anew for each damage, so the damages do not add up.
        const Value text = lua.eval("local saved = json.decode(text) local g = saved.conductor._game " +
                                    damage + " return json.encode(saved)");
        EXPECT_ANY_THROW(lua.call("resume", {text})) << damage;
    }
    // The untouched text must still load, which shows that the damage caused the refusals.
    EXPECT_NO_THROW(lua.eval("resume(text)"));
}

} // namespace
} // namespace scripts
