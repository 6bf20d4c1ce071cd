/*
 * Declares a checker that is handed a game's log one entry at a time and keeps its own picture of
 * the table: four seats, the trick in progress and what has been dealt. That picture builds up
 * across calls of check, so entries have to come in the order of the log, and a new game needs a
 * new object, as ScriptsTest::start makes one.
 */
#pragma once

#include "platform/runtime/Value.h"

#include <array>
#include <map>
#include <set>

namespace scripts {

// ScriptsTest::start gives the same options to the referee and to the conductor, so that both
// judge by the same rules.
struct RuleOptions {
    bool jackOfDiamonds = false;
    bool queenBreaksHearts = false;
    int pointsToEnd = 100;
};

// Follows a game from its log alone, by its own reading of the rules, and throws at the first entry that
// breaks them or shows somebody a card that he may not see.
class Referee {
public:
    Referee(RuleOptions options, std::set<std::string> people);

    void check(const platform::Value& entry);

    bool gameOver() const { return _gameOver; }
    // Not const, because looking up a rule that was never counted adds it to the map with 0.
    int moonCount(const std::string& rule) { return _moons[rule]; }

private:
    using Cards = std::set<std::string>;

    struct Seat {
        std::string player;
        Cards hand;
        Cards passed;
        int penalty = 0;
        int points = 0;
        int total = 0;
    };

    void state(const platform::Value& entry);
    void seat(const platform::Value& entry);
    void deal(const platform::Value& entry);
    void direction(const platform::Value& entry);
    void passed(const platform::Value& entry);
    void received(const platform::Value& entry);
    void stub(const platform::Value& entry);
    void turn(const platform::Value& entry);
    void choice(const platform::Value& entry);
    void heartsBroken(const platform::Value& entry);
    void winner(const platform::Value& entry);
    void moonTurn(const platform::Value& entry);
    void moonShot(const platform::Value& entry);
    void gameover(const platform::Value& entry);

    int seatOf(const platform::Value& player) const;
    int seatToPlay() const;
    int passOffset() const;
    Cards legalCards() const;
    bool someoneIsOut() const;

    RuleOptions _options;
    std::set<std::string> _people;
    std::array<Seat, 4> _seats;
    platform::Value _previous;
    Cards _dealt;
    std::vector<std::string> _trick;
    std::multiset<std::string> _toldOfTurn;
    std::map<std::string, int> _moons;
    int _handCount = 0;
    int _receivedCount = 0;
    int _trickCount = 0;
    int _leader = 0;
    bool _heartsBroken = false;
    bool _breakDue = false;
    bool _gameOver = false;
};

} // namespace scripts
