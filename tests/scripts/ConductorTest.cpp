/*
 * Tests how the conductor seats a game, logs it, replays it to a player and keeps it moving when
 * people are slow or gone. The timing tests run tick by tick and count ticks until an entry is
 * logged, so a limit in seconds is compared as seconds times TICKS_PER_SECOND. The replay test
 * folds log entries into two TableView objects, one fed live and one rebuilt from scratch, and
 * demands that they stay equal.
 */
#include "platform/codecs/Json.h"
#include "scripts/ScriptsTest.h"

namespace scripts {
namespace {

constexpr int TICKS_PER_SECOND = 3;

// What one player's table shows after the entries that he may see.
struct TableView {
    explicit TableView(std::string player) : me(std::move(player)) {}

    // Entries must come in log order, since each one changes what the earlier ones left.
    void apply(const Value& entry) {
        if (entry["scope"] != "broadcast" && entry["visibleTo"] != me)
            return;
        const std::string& cmd = entry["cmd"].asText();
        const std::string player = entry["player"].textOr("");
        // Cards of other players are kept as XX, which is also how their seat entries name them,
        // so a live view and a rebuilt one agree.
        const std::string card = player == me ? entry["card"].textOr("") : "XX";
        // The viewer has already applied the private entry that this stub repeats; applying both
        // would add or remove the card twice.
        if (cmd.ends_with("stub") && player == me)
            return;

        if (cmd == "seat") {
            // A seat entry carries the whole hand, so it replaces what is there.
            hands[player].clear();
            for (const Value& name : entry["cards"].asList())
                hands[player].insert(name.asText());
            scores[player] = List{entry["points"], entry["totalpoints"]};
            absent[player] = entry["disconnected"].asBoolean();
        } else if (cmd.starts_with("deal") || cmd.starts_with("received")) {
            hands[player].insert(card);
        } else if (cmd.starts_with("passed") || cmd == "choice") {
            ASSERT_TRUE(hands[player].contains(card));
            // Erasing through an iterator removes one copy. Erasing by value would drop every XX
            // of a hidden hand at once.
            hands[player].erase(hands[player].find(card));
        } else if (cmd.ends_with("connect")) {
            absent[player] = cmd == "disconnect";
        }
        applyToTrickAndPrompt(cmd, entry);
    }

    void applyToTrickAndPrompt(const std::string& cmd, const Value& entry) {
        // The card is read from the entry again because apply() has turned another player's card
        // into XX, while a played card lies open.
        if (cmd == "choice")
            trick.push_back(entry["card"]);
        else if (cmd == "winner")
            trick.clear();

        // The prompt is the request that still waits for an answer. Another player's pass arrives
        // as passedstub, which matches nothing here, so only the viewer's own pass withdraws it.
        if (cmd == "direction" || cmd == "turn" || cmd == "moonTurn")
            prompt = entry;
        else if (cmd == "passed" || cmd == "choice" || cmd == "moonShot")
            prompt = Value();
    }

    bool operator==(const TableView&) const = default;

    std::string me;
    std::map<std::string, std::multiset<std::string>> hands;
    std::map<std::string, Value> scores;
    std::map<std::string, bool> absent;
    List trick;
    Value prompt;
};

class ConductorTest : public ScriptsTest {
protected:
    // How many ticks pass before one more entry with the command is logged.
    int ticksUntil(std::string_view cmd) {
        // Counting from the present number lets a test wait for the next entry of a kind that was
        // logged before. If none comes, the loop ends at the cap and 1000 is returned.
        const auto before = entries(cmd).size();
        int ticks = 0;
        for (; entries(cmd).size() == before && ticks < 1000; ++ticks)
            tick();
        return ticks;
    }

    List fromJson(std::string_view method, int id) {
        return platform::json::decode(tell(method, {id}).asText()).asList();
    }
};

TEST_F(ConductorTest, SinglePlayerSeatsThreeOpponentsOfTheDifficultySetBefore) {
    lua.eval("conductor = Conductor:new() conductor:setDifficulty(7) conductor:startSinglePlayer('Ann')"
             "conductor:setDifficulty(1)");
    EXPECT_EQ(get("util.map(conductor:getGame():getSeats(), function(p)"
                  "    return ('%s %s %s %d'):format(p.playerId, p.human, p.ai.name, p.ai._difficulty) end)"),
              Value(List{"SallyBot false AiSmarter 7", "TommyBot false AiSmarter 7", "Ann true AiSmarter 7",
                         "BettyBot false AiSmarter 7"}));
    EXPECT_ANY_THROW(tell("choose", {"Ann", "2c"}));
}

TEST_F(ConductorTest, ReadsTheLogByIdWhereverItStarts) {
    start({});
    stepUntil("playing");
    const List wholeLog = fromJson("getEventsAsJson", 0);
    EXPECT_EQ(wholeLog, log);
    const int last = static_cast<int>(log.size());
    const int checkpoint = get("game._checkpointEventId").asInt();

    lua.eval("conductor = Persister:new():load(Persister:new():save(conductor, true))");
    // Ids count from 1, so the entry with id n sits at log[n - 1], and log.begin() + checkpoint is
    // the first entry after the checkpoint.
    const List kept(log.begin() + checkpoint, log.end());
    EXPECT_EQ(fromJson("getEventsAsJson", 0), kept);
    EXPECT_EQ(fromJson("getEventsAsJson", last - 1), List{log.back()});
    EXPECT_EQ(tell("getEventsAsJson", {last}), Value("[]"));
    // Here the id is an upper bound: a huge one gives all that is kept, and checkpoint + 2 gives
    // the first two entries.
    EXPECT_EQ(fromJson("getCheckpointAsJson", 2147483647), kept);
    EXPECT_EQ(fromJson("getCheckpointAsJson", checkpoint + 2), List(kept.begin(), kept.begin() + 2));
}

TEST_F(ConductorTest, AReplayRebuildsTheTableAtEveryMomentFromABoundedLog) {
    start({.rules{.pointsToEnd = 60}, .people{"a", "c"}});
    TableView live("c");
    for (int moment = 0; !referee->gameOver(); ++moment) {
        step();
        // Multiples of 29 are even and odd in turn, so c leaves at moment 0, returns at 29, leaves
        // at 58 and so on. The second gameOver() check is needed because step() may just have
        // ended the game.
        if (moment % 29 == 0 && !referee->gameOver())
            tell(moment % 2 == 0 ? "disconnect" : "reconnect", {"c"});
        fetch();
        const Value taken = tell("takeEvents");
        for (const Value& entry : taken.asList())
            live.apply(entry);

        TableView rebuilt("c");
        const List replay = tell("getReplay", {"c"}).asList();
        ASSERT_EQ(replay.front()["seatId"], Value(1));
        for (const Value& entry : replay) {
            ASSERT_TRUE(entry["visibleTo"].isNull() || entry["visibleTo"] == "c");
            rebuilt.apply(entry);
        }
        ASSERT_TRUE(rebuilt == live) << "after entry " << log.size();
        ASSERT_LT(lua.call("eventsAfter", {0}).asList().size(), 200U);
    }
}

TEST_F(ConductorTest, TimeOutsPlayForAPersonAndAreCountedInARow) {
    start({.people{"a"}, .hands = ONE_SUIT_EACH});
    EXPECT_EQ(entries("direction")[0]["timeoutAt"], Value(support::ManualClock::START_EPOCH_SECONDS + 30));
    EXPECT_EQ(ticksUntil("timeout"), 30 * TICKS_PER_SECOND);
    // Four seats receive three cards each, so the time-out has completed the pass for the whole
    // table.
    EXPECT_EQ(entries("received").size(), 12U);

    const auto waitForMyTurn = [&] {
        do
            ticksUntil("turn");
        while (log.back()["player"] != "a");
    };
    waitForMyTurn();
    // The limit still counts from the start of the manual clock although many ticks have run:
    // ticks do not move that clock.
    EXPECT_EQ(log.back()["timeoutAt"], Value(support::ManualClock::START_EPOCH_SECONDS + 12));
    EXPECT_EQ(ticksUntil("timeout"), 12 * TICKS_PER_SECOND);
    // The pass that timed out was the first in the row, and this turn is the second.
    EXPECT_EQ(entries("timeout").back()["inARow"], Value(2));

    waitForMyTurn();
    // A move made in time ends the row, so the next time-out counts as 1 again.
    step();
    ticksUntil("timeout");
    EXPECT_EQ(entries("timeout").back()["inARow"], Value(1));
}

TEST_F(ConductorTest, AMoonChoiceTimesOut) {
    start({.hands = ONE_SUIT_EACH});
    skipPass();
    stepUntil("mooning");
    EXPECT_EQ(ticksUntil("moonShot"), 12 * TICKS_PER_SECOND);
}

TEST_F(ConductorTest, AnAbsentSeatPlaysOnAndComingBackWinsNoTime) {
    start({.rules{.pointsToEnd = 30}});
    stepUntil("playing");
    const Value mover = entries("turn").back()["player"];
    for (int ticks = 0; ticks < 10; ++ticks)
        tick();
    tell("disconnect", {mover});
    tell("disconnect", {mover});
    tell("reconnect", {mover});
    // Ten of the 36 ticks are used up before the player goes and comes back, so 26 must remain; a
    // fresh limit would give 36.
    EXPECT_EQ(ticksUntil("choice"), 12 * TICKS_PER_SECOND - 10);
    EXPECT_EQ(entries("disconnect").size(), 1U);

    for (const char* player : {"a", "b", "c", "d"})
        tell("disconnect", {player});
    EXPECT_LE(ticksUntil("choice"), 4);
    stepUntil("gameover");
    // The one time-out is that of the mover above. Moves made for absent seats are not counted as
    // time-outs.
    EXPECT_EQ(entries("timeout").size(), 1U);
}

TEST_F(ConductorTest, ComingAndGoingCannotHoldUpTheTable) {
    start({});
    stepUntil("playing");
    const Value leader = entries("turn").back()["player"];
    // The leader returns and leaves on every tick. If either restarted the wait, no card would be
    // played within the 36 ticks of a turn.
    for (int ticks = 0; ticks < 12 * TICKS_PER_SECOND && entries("choice").empty(); ++ticks) {
        tell("reconnect", {leader});
        tell("disconnect", {leader});
        tick();
    }
    EXPECT_EQ(entries("choice").size(), 1U);
}

} // namespace
} // namespace scripts
