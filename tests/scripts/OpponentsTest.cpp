/*
 * Tests which cards the computer opponents pass, play and score a moon with. Lua helpers defined
 * in the fixture's constructor either build a lone player with a given hand, for the pass, or play
 * a fixed run of cards in a real game and then ask a new opponent for the next one. Expected
 * answers are exact cards where the position leaves one good choice, and otherwise a card that
 * must not be played. Longer tests let opponents play by themselves.
 */
#include "scripts/ScriptsTest.h"

namespace scripts {
namespace {

class OpponentsTest : public ScriptsTest {
protected:
    OpponentsTest() {
        // cardsOf and passOf need no running game. answerTo uses the globals conductor and game,
        // so a table must have been started and the pass skipped before it is called. It hands the
        // seated player's _seats to the new opponent, which would otherwise not know the cards
        // already played.
        lua.eval(R"(
            function cardsOf(words)
                return util.map(util.splitString(words), function(name) return Card:new(util.cardNameToIndex(name)) end)
            end

            function passOf(className, words, jack)
                local player = Player:new("a", false, _G[className])
                player.cards._cards = cardsOf(words)
                local game = Game:new()
                game:setAllowJackOfDiamonds(jack)
                local names = player.ai:chooseCardsToPass(game, 1)
                table.sort(names)
                return table.concat(names, " ")
            end

            -- Plays the cards in turn, then asks an opponent of the highest difficulty for the next.
            function answerTo(className, words)
                for _, name in ipairs(util.splitString(words)) do
                    assert(conductor:choose(game:playerAtSeat(game._turnSeat).playerId, name), name)
                end
                local player = game:playerAtSeat(game._turnSeat)
                local ai = _G[className]:new(player)
                ai:restoreSeats(player.ai._seats)
                return ai:chooseCardToPlay(game, game._turnSeat)
            end)");
    }

    // The played cards are listed in order of play across tricks, so after a fourth card the next
    // one belongs to the winner. A card that the conductor refuses fails the Lua assert and names
    // itself.
    std::string answerTo(const char* opponent, const char* played, bool jack = false,
                         const std::vector<std::string>& hands = MIXED) {
        // All seats are AiSmarter whichever class is asked, as the _seats of the player to move
        // are passed on to it.
        start({.rules{.jackOfDiamonds = jack},
               .hands = hands,
               .opponents = "AiSmarter AiSmarter AiSmarter AiSmarter"});
        skipPass();
        return lua.call("answerTo", {opponent, played}).asText();
    }

    // Static, because a default argument of answerTo() cannot use a member that belongs to an
    // object. The first seat holds the two of clubs and so opens play.
    static inline const std::vector<std::string> MIXED{
        "2c 5c 9c 2s 7s ks 3d 6d 10d 2h 6h 10h qh",
        "3c 6c ac 3s 8s js 2d 7d 9d 3h 7h jh kh",
        "4c 10c kc 4s 9s qs 4d 8d qd kd ad 4h 8h",
        "7c 8c jc qc 5s 6s 10s as 5d jd 5h 9h ah",
    };
};

TEST_F(OpponentsTest, EachClassPassesInItsOwnWay) {
    const struct {
        const char* opponent;
        const char* hand;
        // passOf sorts the names as text, so the first case, where the first three cards 5c 2h as
        // are passed, reads 2h 5c as.
        const char* pass;
    } cases[] = {
        {"AiDumb", "5c 2h as 3c 4c 6c 7c 8c 9c 10c jc qc kc", "2h 5c as"},
        // High cards go, and of two alike the heart.
        {"AiSmarter", "2c 3c ac 2d 3d kd qd 2s 3s 4s 2h 3h qh", "ac kd qh"},
        // A hand for the moon keeps its high cards.
        {"AiSmarter", "2c 3d 4s ah kh qh jh 10h 9h as ks qs ac", "2c 3d 4s"},
        // A queen with five guards stays where another queen goes.
        {"AiSmarter", "qs 2s 3s 4s 5s 6s ac kc qd 2d 3d 2h 3h", "ac kc qd"},
        {"AiSmart", "as 2s qs 2h 3h 4h kc ac 2c 3c 2d 3d 4d", "ac as qs"},
        {"AiSmart", "2h ah kh 5c 9c 2d 3d 4d 5d 2s 3s 4s 5s", "5c 9c ah"},
        {"AiSmart", "7h 8h 9h ac kc 2c 3c 2d 3d 4d 2s 3s ks", "8h 9h ks"},
        {"AiSmartOld", "7h 8h 9h ac kc 2c 3c 2d 3d 4d 2s 3s ks", "8h 9h ac"},
    };
    // The last two rows give one hand to two classes, which differ in a single card: AiSmart
    // passes the king of spades and AiSmartOld the ace of clubs.
    for (const auto& [opponent, hand, pass] : cases)
        EXPECT_EQ(lua.call("passOf", {opponent, hand, false}), Value(pass)) << opponent << ": " << hand;
}

TEST_F(OpponentsTest, TheRuleBasedOpponentHuntsTheQueenAndTakesTheJack) {
    // Seat 2 wins with the ace of clubs and leads its jack of spades, which can draw out the queen
    // without beating her.
    EXPECT_EQ(answerTo("AiSmart", "2c ac kc qc"), "js");
    // Here seat 3 wins and holds the queen itself, so it leads a club and no spade.
    EXPECT_EQ(answerTo("AiSmart", "2c 3c kc qc"), "4c");
    // Seat 4 leads the jack of diamonds and seat 3 plays last. With the jack worth having it takes
    // the trick with the ace; without that option it ducks with the eight, its highest card below
    // the jack.
    EXPECT_EQ(answerTo("AiSmart", "2c 3c 4c qc jd 10d 9d", true), "ad");
    EXPECT_EQ(answerTo("AiSmart", "2c 3c 4c qc jd 10d 9d", false), "8d");
}

TEST_F(OpponentsTest, TheStrongOpponentMindsTheQueenAndTheJack) {
    // Seat 3 can drop its queen under the king that seat 1 has played. In the next line the
    // highest spade so far is the five, so the queen would win the trick and cost her own holder
    // 13 points.
    EXPECT_EQ(answerTo("AiSmarter", "2c 3c 4c qc 5s ks 3s"), "qs");
    EXPECT_NE(answerTo("AiSmarter", "2c 3c 4c qc 5s 2s 3s"), "qs");
    // Seat 4 plays after the queen, and its ace would take her.
    EXPECT_NE(answerTo("AiSmarter", "2c ac kc qc 3s qs"), "as");
    EXPECT_EQ(answerTo("AiSmarter", "2c 3c 4c qc jd 10d 9d", true), "ad");
}

TEST_F(OpponentsTest, TheStrongOpponentShootsTheMoonWithTheHandForIt) {
    // No seat belongs to a person, so seat a is played by its own opponent class. Its difficulty
    // is raised afterwards in Lua, past the conductor.
    start({.people{},
           .hands{"ac kc qc 3c as ks qs ah kh qh jh ad 4d", "2c 4c 5c 2s 3s 4s 2h 3h 4h 2d 3d 5d 6d",
                  "6c 7c 8c 5s 6s 7s 5h 6h 7h 7d 8d 9d 10d", "9c 10c jc 8s 9s 10s js 8h 9h 10h jd qd kd"},
           .opponents = "AiSmarter AiDumb AiDumb AiDumb"});
    lua.eval("game:playerAtSeat(1).ai._difficulty = 9");
    skipPass();
    stepUntil("played");
    // All 26 penalty points at seat 1 mean that the moon was carried through.
    EXPECT_EQ(get("game:getPenalties()[1]"), Value(26));
}

TEST_F(OpponentsTest, TheStrongOpponentTakesPointsToStopAMoon) {
    // Seat 1 has taken the queen and every heart so far when it leads a heart. If seat 4 ducks, its
    // king is bare and falls under the ace.
    const std::vector<std::string> hands{
        "2c ac kc qc jc 10c 9c as ks ah qh jh 10h", "3c 4c qs 2h 3h 2d 3d 4d 5d 6d 7d 2s 3s",
        "5c 6c 4h 5h 6h 9h 9d 10d jd 4s 5s 6s 7s", "7c 8c 7h 8h 8d kh qd kd ad 8s 9s 10s js"};
    // Seat 1 wins the queen in the second trick and three hearts in the fourth, then leads the
    // queen of hearts. Seat 4 is left with the eight and king of hearts, and only the king beats
    // the lead and takes points away from seat 1.
    EXPECT_EQ(answerTo("AiSmarter", "2c 3c 5c 8c 8s as qs 4s ac 4c 6c 7c kc 2h 4h 7h qh 3h 5h", false, hands),
              "kh");
}

TEST_F(OpponentsTest, TheStrongOpponentChoosesAlikeHoweverTheHiddenCardsLie) {
    // Pools the cards of the three other seats and, if moved is true, deals them back in random
    // order with each hand keeping its size. The random seed is set after the shuffle, so both
    // calls give the opponent the same random numbers. The real hands are put back before
    // returning, so the game itself is unchanged.
    lua.eval(R"(
        function choiceWithHiddenCardsMoved(seed, moved)
            local seat, hands, pool = game._turnSeat, {}, {}
            for places = 1, 3 do
                local hand = game:playerAtSeat(util.seatAfter(seat, places)).cards
                hands[hand] = hand._cards
                for _, card in ipairs(hand._cards) do table.insert(pool, card) end
            end
            util.shuffle(pool)
            for hand, cards in pairs(moved and hands or {}) do
                hand._cards = util.map(cards, function() return table.remove(pool) end)
            end
            math.randomseed(seed)
            local name = game:playerAtSeat(seat).ai:chooseCardToPlay(game, seat)
            for hand, cards in pairs(hands) do hand._cards = cards end
            return name
        end)");
    start({.rules{.jackOfDiamonds = true}, .opponents = "AiSmarter AiSmarter AiSmarter AiSmarter"});
    lua.eval("for _, player in ipairs(game:getSeats()) do player.ai._difficulty = 9 end");
    // 104 decisions are as many as two hands of 52 cards have. The decision number is also the
    // seed, the same for both calls.
    for (int decision = 0; decision < 104; ++decision) {
        stepUntil("playing");
        // A difference would show that the choice depends on cards the player cannot see.
        ASSERT_EQ(lua.call("choiceWithHiddenCardsMoved", {decision, true}),
                  lua.call("choiceWithHiddenCardsMoved", {decision, false}));
        step();
    }
}

TEST_F(OpponentsTest, TheMoonRuleNeverLosesTheGame) {
    const struct {
        const char* totals;
        const char* rule;
    } cases[] = {
        {"60, 20, 80, 50", "new_moon"}, // the old moon would end the game with seat 2 ahead
        {"45, 20, 80, 50", "old_moon"}, // it ends the game with the shooter ahead
        {"0, 0, 0, 0", "old_moon"},
    };
    start({});
    for (const auto& [totals, rule] : cases) {
        lua.eval(std::string("for seat, total in ipairs({") + totals +
                 "}) do game:playerAtSeat(seat).totalPoints = total end game:playerAtSeat(1).points = 26");
        for (const std::string opponent : {"AiSmarter", "AiSmart"})
            EXPECT_EQ(get(opponent + ":new(game:playerAtSeat(1)):chooseMoonPoints(game, 1)"), Value(rule))
                << totals;
    }
}

TEST_F(OpponentsTest, OnlyAbsentAndFalseParametersFallBack) {
    // Zero counts as true in Lua, so a preference of 0 is kept, while false and a missing value
    // give way to the defaults 4 and 9.
    lua.eval("ai = AiSmarter:new(Player:new('a'), {moonPreference = 0, highValuePassWeight = false})"
             "ai.player.cards._cards = cardsOf('ah kh qh jh 10h 9h 8h as ks qs ac kc ad')");
    EXPECT_EQ(get("ai._params.moonPreference, ai._params.highValuePassWeight, ai._difficulty"),
              Value(List{0, 4, 9}));
    // The hand is nearly ideal for a moon, so only the preference of 0 can bring the confidence
    // this low.
    EXPECT_LT(get("ai:_moonConfidence()").asNumber(), 0.01);
}

} // namespace
} // namespace scripts
