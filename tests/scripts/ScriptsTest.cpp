/*
 * Drives a card game that runs in Lua from C++ tests. The constructor loads a set of Lua helpers,
 * start sets up a table, and step or tick moves the game on. These end in fetch, which pulls new
 * events out of the game, shows them to the referee while there is one, and appends them to the
 * log. The log is thus both the record that tests inspect and the marker of how far they have
 * read.
 */
#include "scripts/ScriptsTest.h"

#include "platform/codecs/Json.h"
#include "rules_scripts/RulesScripts.h"

#include <algorithm>

namespace scripts {
namespace {

constexpr int MAX_STEPS = 50'000;

// A given hand is laid into the deck at fixed places, which is why shuffling is on only without
// hands. For round 1, seat 2 gets place 52 and seat 1 gets 49, since -1 % 4 is 3 in Lua; seat 1's
// card of round 13 lands at 1. moveAtRandom returns nothing when no present person is waited for,
// and step relies on that.
constexpr const char* HELPERS = R"(
    require "engine"

    function start(people, opponents, hands, jack, queen, pointsToEnd)
        Scheduler.scheduler:reset()
        conductor = Conductor:new(30, 12)
        game = conductor:getGame()
        conductor:shuffleEnabled(#hands == 0)
        conductor:setAllowJackOfDiamonds(jack)
        conductor:setQueenBreaksHearts(queen)
        conductor:setPointsToEnd(pointsToEnd)
        for seat, words in ipairs(hands) do
            for round, name in ipairs(util.splitString(words)) do
                -- The deck is drawn from its end, and seat 2 gets the first card.
                game._deck._cards[52 - 4 * (round - 1) - (seat - 2) % 4] = Card:new(util.cardNameToIndex(name))
            end
        end
        local seats = {}
        for seat, id in ipairs({ "a", "b", "c", "d" }) do
            seats[seat] = { id = id, human = util.contains(people, id), ai = util.splitString(opponents)[seat] }
        end
        conductor:startMultiPlayer("table-1", seats)
    end

    function skipPass()
        game._state = "exchanged"
        game:resetTimers()
    end

    function isState(state)
        return game:isState(state)
    end

    function moveAtRandom()
        for _, player in ipairs(game:getSeats()) do
            if player:isPresent() and game:_isWaitingFor(player) then
                local names = game:isState("passing") and player.cards:cardNames() or game:validCardNames()
                util.shuffle(names)
                if game:isState("passing") then
                    return conductor:pass(player.playerId, { names[1], names[2], names[3] })
                elseif game:isState("playing") then
                    return conductor:choose(player.playerId, names[1])
                end
                return conductor:chooseMoon(player.playerId, math.random(2) == 1 and "old_moon" or "new_moon")
            end
        end
    end

    function eventsAfter(id)
        return game:getEvents(id)
    end
)";

} // namespace

const std::vector<std::string> ScriptsTest::ONE_SUIT_EACH{
    "2c 3c 4c 5c 6c 7c 8c 9c 10c jc qc kc ac",
    "2d 3d 4d 5d 6d 7d 8d 9d 10d jd qd kd ad",
    "2h 3h 4h 5h 6h 7h 8h 9h 10h jh qh kh ah",
    "2s 3s 4s 5s 6s 7s 8s 9s 10s js qs ks as",
};

// The scripts have to be registered first, because the helpers begin by requiring "engine".
ScriptsTest::ScriptsTest() {
    rules_scripts::registerRulesScripts();
    lua.eval(HELPERS);
}

Value ScriptsTest::get(const std::string& expression) {
    return lua.eval("return " + expression);
}

Value ScriptsTest::tell(std::string_view method, const List& arguments) {
    return lua.call("conductor", method, arguments);
}

Value ScriptsTest::savedGame() {
    return platform::json::decode(get("Persister:new():save(conductor, true)").asText());
}

// The log and the referee are renewed before the first fetch; a leftover log would make it skip
// the first events of the new game.
void ScriptsTest::start(const Setup& setup) {
    log.clear();
    referee.emplace(setup.rules, setup.people);
    lua.call("start", {List(setup.people.begin(), setup.people.end()), setup.opponents,
                       List(setup.hands.begin(), setup.hands.end()), setup.rules.jackOfDiamonds,
                       setup.rules.queenBreaksHearts, setup.rules.pointsToEnd});
    fetch();
}

// The referee has to go before stepUntil, whose steps fetch entries and would show him play
// without a pass.
void ScriptsTest::skipPass() {
    referee.reset();
    lua.call("skipPass", {});
    stepUntil("playing");
}

void ScriptsTest::tick() {
    tell("tick");
    fetch();
}

// The log's size serves as the id of the last entry seen: with 5 entries held, it asks for those
// after 5. An entry that the referee rejects throws before it is stored.
void ScriptsTest::fetch() {
    const Value fresh = lua.call("eventsAfter", {log.size()});
    for (const Value& entry : fresh.asList()) {
        if (referee)
            referee->check(entry);
        log.push_back(entry);
    }
}

void ScriptsTest::step() {
    if (!lua.call("moveAtRandom", {}).isTruthy())
        tell("tick");
    fetch();
}

// The state is tested before each step, so nothing moves if it is already reached. The limit turns
// a game that hangs into a failure.
void ScriptsTest::stepUntil(const std::string& state) {
    for (int steps = 0; !lua.call("isState", {state}).asBoolean(); ++steps) {
        if (steps == MAX_STEPS)
            throw std::runtime_error("The game never got to " + state);
        step();
    }
}

List ScriptsTest::entries(std::string_view cmd) const {
    List found;
    std::ranges::copy_if(log, std::back_inserter(found), [&](const Value& e) { return e["cmd"] == cmd; });
    return found;
}

} // namespace scripts
