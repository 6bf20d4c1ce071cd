#pragma once

#include "com/varden/plindle/Plindle.h"
#include "scripts/Referee.h"
#include "support/Expect.h"
#include "support/TestLoop.h"
#include "support/TraceLog.h"

#include <optional>

namespace scripts {

using platform::Value;
using List = Value::List;
using Map = Value::Map;

// An interpreter state with the rules loaded, and the means to play its global `conductor`. The players are
// "a" to "d" in seat order, and every entry that is fetched goes past a referee.
class ScriptsTest : public testing::Test {
protected:
    struct Setup {
        RuleOptions rules;
        std::set<std::string> people{"a", "b", "c", "d"};
        // The cards of seats 1 to 4 as words. When given, they are dealt for the first hand.
        std::vector<std::string> hands;
        std::string opponents = "AiDumb AiDumb AiDumb AiDumb";
    };

    // Seat 1 holds the clubs and so takes every trick; the others hold one suit each.
    static const std::vector<std::string> ONE_SUIT_EACH;

    ScriptsTest();

    // Evaluates an expression.
    Value get(const std::string& expression);
    // Calls the conductor.
    Value tell(std::string_view method, const List& arguments = {});
    // The whole position, as it would be saved.
    Value savedGame();

    void start(const Setup& setup);

    // Begins play with the hands as they were dealt. The referee would not allow that, and leaves.
    void skipPass();

    // Ticks once and fetches the new entries.
    void tick();
    void fetch();

    // Makes a random legal move for one of the people whom the game waits for, or else ticks.
    void step();
    void stepUntil(const std::string& state);

    // The fetched entries with that command.
    List entries(std::string_view cmd) const;

    support::TestLoop loop;
    support::TraceLog trace;
    com::varden::plindle::Plindle lua;
    std::optional<Referee> referee;
    List log;
};

} // namespace scripts
