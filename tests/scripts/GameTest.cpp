/*
 * Plays whole games and chosen hands to test the rules of play, the scoring and the refusal of
 * illegal moves. A test starts a table with fixed options or hands, steps it to a named state, and
 * then asks the scripts for values or makes moves through tell(). Tests that need a moon use
 * ONE_SUIT_EACH: seat a leads clubs that nobody can follow, wins every trick and so takes all 26
 * points.
 */
#include "scripts/ScriptsTest.h"

#include <cstring>

namespace scripts {
namespace {

using GameTest = ScriptsTest;

TEST_F(GameTest, WholeGamesKeepTheRulesUnderEveryOption) {
    const std::set<std::string> company[] = {{"c"}, {"a", "b", "c", "d"}, {}, {"a", "d"}};
    int oldMoons = 0;
    int newMoons = 0;
    // The 48 games cover each mix of two jack settings, two queen settings, three limits and four
    // companies exactly once, because 16 and 3 share no factor. Game 7, for example, has both
    // options on, ends at 1 point and seats four people.
    for (int game = 0; game < 48; ++game) {
        SCOPED_TRACE(game);
        start({.rules{.jackOfDiamonds = game % 2 == 1,
                      .queenBreaksHearts = game / 2 % 2 == 1,
                      .pointsToEnd = std::array{100, 1, 200}[game % 3]},
               .people = company[game / 4 % 4],
               .opponents = "AiSmarter AiSmart AiDumb AiSmartOld"});
        stepUntil("gameover");
        EXPECT_TRUE(referee->gameOver());
        oldMoons += referee->moonCount("old_moon");
        newMoons += referee->moonCount("new_moon");
    }
    // Without a moon of each kind the sweep would have left a scoring rule untried.
    EXPECT_GT(oldMoons, 0);
    EXPECT_GT(newMoons, 0);
    EXPECT_FALSE(trace.contains("SOFTERR"));
}

TEST_F(GameTest, OnlyAHandOfNothingElseMayPlayPointsToTheFirstTrick) {
    start({.hands{ONE_SUIT_EACH[0], "qs 3h 4h 5h 6h 7h 8h 9h 10h jh qh kh ah",
                  "2h 3d 4d 5d 6d 7d 8d 9d 10d jd qd kd ad", "2s 3s 4s 5s 6s 7s 8s 9s 10s js 2d ks as"}});
    skipPass();
    tell("choose", {"a", "2c"});
    // Seat b holds the queen of spades and twelve hearts, all of them points, so the ban on points
    // in the first trick gives way and all 13 cards are valid. Seat c has diamonds to play and is
    // refused its heart.
    EXPECT_EQ(get("#game:validCardNames()"), Value(13));
    EXPECT_EQ(tell("choose", {"b", "qs"}), Value(true));
    EXPECT_EQ(tell("choose", {"c", "2h"}), Value(false));
    EXPECT_EQ(tell("choose", {"c", "jd"}), Value(true));
    EXPECT_EQ(get("game:getTableCards(), (game:getCurrentWinningCard())"),
              Value(List{List{"2c", "qs", "jd"}, "2c"}));
}

TEST_F(GameTest, TheJackCountsApartFromTheMoonAndRanksSkipAfterATie) {
    // Seat a takes 26 points and the jack for -10, which makes 16. The old moon gives 16 - 26 =
    // -10 and adds 26 to the others; the new moon gives 16 - 52 = -36 and leaves the others alone.
    // The two tied seats share rank 2 and the next rank is 4.
    const auto standing = [](int rank, int points) { return Map{{"rank", rank}, {"points", points}}; };
    const std::pair<const char*, Map> cases[] = {
        {"old_moon",
         {{"a", standing(1, -10)}, {"b", standing(2, 26)}, {"c", standing(2, 26)}, {"d", standing(4, 56)}}},
        {"new_moon",
         {{"a", standing(1, -36)}, {"b", standing(2, 0)}, {"c", standing(2, 0)}, {"d", standing(4, 30)}}},
    };
    for (const auto& [rule, ranking] : cases) {
        start({.rules{.jackOfDiamonds = true, .pointsToEnd = 30}, .hands = ONE_SUIT_EACH});
        skipPass();
        // Under the new moon no seat would gain points, so seat 4 is put at the limit beforehand
        // to end the game in both cases.
        lua.eval("game:playerAtSeat(4).totalPoints = 30");
        stepUntil("mooning");
        tell("chooseMoon", {"a", rule});
        stepUntil("gameover");
        EXPECT_EQ(log.back()["result"]["ranking"], Value(ranking)) << rule;
    }
}

class IllegalMoveTest : public ScriptsTest {
protected:
    // Each move is tried twice: with soft errors it must return false and trace one message,
    // without them it must raise that same message. The saved game is compared after both tries.
    // Soft errors stay off when this returns.
    void expectRefused(std::initializer_list<const char*> moves) {
        const Value before = savedGame();
        for (const std::string move : moves) {
            SCOPED_TRACE(move);
            trace.clear();
            lua.eval("util.softErrorsEnabled(true)");
            EXPECT_EQ(get("conductor:" + move), Value(false));
            // This must stop the test on failure, since the first trace line is read below.
            ASSERT_EQ(trace.count("SOFTERR: "), 1);

            lua.eval("util.softErrorsEnabled(false)");
            EXPECT_EQ(support::errorOf([&] { get("conductor:" + move); }),
                      "Failed to run code: " + trace.lines()[0].substr(std::strlen("SOFTERR: ")));
            EXPECT_EQ(savedGame(), before);
        }
    }
};

TEST_F(IllegalMoveTest, InThePass) {
    start({.hands = ONE_SUIT_EACH});
    // Seat b passes first, so that its second pass in the list is refused although it holds those
    // cards.
    tell("pass", {"b", List{"2d", "3d", "4d"}});
    expectRefused({"pass('a', {'2c', '3c'})", "pass('a', {'2c', '3c', '4c', '5c'})",
                   "pass('a', {'2c', '3c', '2c'})", "pass('a', {'2c', '3c', 'ah'})",
                   "pass('a', {'2c', '3c', 41})", "pass('a', {'2c', nil, '4c'})",
                   "pass('a', {'2c', '3c', {}})", "pass('a', '2c3')", "pass('a')",
                   "pass('b', {'5d', '6d', '7d'})", "pass('nobody', {'2c', '3c', '4c'})", "pass()",
                   "choose('a', '2c')", "chooseMoon('a', 'old_moon')", "disconnect('nobody')"});
}

TEST_F(IllegalMoveTest, InATrick) {
    // Seat b has one club, the king, so it must follow with it and wins the trick. Seat c has no
    // club and may play its ace of diamonds, and seat d may not drop the queen in the first trick
    // while it has other spades.
    start({.hands{"2c 3c 4c 5c 6c 7c 8c 9c 10c jc qc 2h ac", "2d 3d 4d 5d 6d 7d 8d 9d 10d jd qd kd kc",
                  "ad 3h 4h 5h 6h 7h 8h 9h 10h jh qh kh ah", ONE_SUIT_EACH[3]}});
    skipPass();
    expectRefused({"choose('a', '3c')", "choose('b', '2c')", "choose('a')", "choose('a', 40)",
                   "choose('a', {'2c'})", "choose('a', 'XX')", "pass('a', {'2c', '3c', '4c'})"});
    tell("choose", {"a", "2c"});
    expectRefused({"choose('b', '2d')", "choose('b', 'ac')", "choose('a', '3c')", "choose('c', 'ad')"});
    tell("choose", {"b", "kc"});
    tell("choose", {"c", "ad"});
    expectRefused({"choose('d', 'qs')"});
    tell("choose", {"d", "2s"});
    tell("choose", {"b", "2d"});
    EXPECT_EQ(get("game:getTrickCount(), game:getTrickSuit()"), Value(List{1, "d"}));
}

TEST_F(IllegalMoveTest, AtTheMoonAndAfterTheEnd) {
    // With a limit of 26 the old moon ends the game at once, as it gives 26 points to each other
    // seat.
    start({.rules{.pointsToEnd = 26}, .hands = ONE_SUIT_EACH});
    skipPass();
    stepUntil("mooning");
    expectRefused({"chooseMoon('b', 'old_moon')", "chooseMoon('a', 'blue_moon')", "chooseMoon('a', true)"});
    tell("chooseMoon", {"a", "old_moon"});
    expectRefused({"chooseMoon('a', 'old_moon')"});
    stepUntil("gameover");
    expectRefused({"choose('a', '2c')"});
}

} // namespace
} // namespace scripts
