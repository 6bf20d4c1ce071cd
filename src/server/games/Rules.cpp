/*
 * Runs the games of one embedded interpreter and hands back what a step logged as slices of
 * MessagePack, not as decoded values. The constructor loads the scripts and reads the length of a
 * tick. Opening, waiting, moving and changes of connection go through call, which splits the
 * answer into entries and the ticks to the next event. The games share the interpreter and its
 * random source, and open and close keep the count that hasRoom reads.
 */
#include "server/games/Rules.h"

#include "com/varden/plindle/Plindle.h"
#include "platform/codecs/MessagePack.h"
#include "platform/runtime/EmbeddedFiles.h"
#include "platform/runtime/Error.h"
#include "rules_scripts/RulesScripts.h"
#include "server/Now.h"

#include <mutex>

namespace server {

using com::varden::plindle::Plindle;
using platform::Error;
using platform::Value;

platform::EmbeddedFiles embeddedFiles();

namespace {

// Steps over the list of entries at the cursor.
std::vector<Rules::Entries::Span> spansOfEntries(platform::message_pack::Cursor& cursor) {
    const std::optional<std::size_t> count = cursor.readList();
    if (!count)
        throw Error("The rules gave no list of entries.");
    std::vector<Rules::Entries::Span> spans(*count);
    for (Rules::Entries::Span& span : spans) {
        // The offsets count from the start of the whole answer, headers included. If the headers
        // before the first entry take 2 bytes and that entry takes 10, its span is {2, 10} and the
        // next one begins at 12.
        span.begin = cursor.position();
        cursor.skip();
        span.size = cursor.position() - span.begin;
    }
    return spans;
}

void registerScripts() {
    rules_scripts::registerRulesScripts();
    Plindle::addFile("games.lua", std::string(embeddedFiles().content("games.lua")));
}

} // namespace

Rules::Rules() {
    // Registration serves the whole process, while there may be several interpreters. Should it
    // throw, the flag stays unset and the next constructor tries again.
    static std::once_flag registered;
    std::call_once(registered, registerScripts);

    // The callback holds this object's address. _random is declared before _lua and so outlives
    // it.
    _lua = std::make_unique<Plindle>(Plindle::Options{.random = [this] { return _random.fraction(); }});
    // With its fraction, so that a countdown on a client is not up to a second short.
    _lua->setFunction("serverTime", [](const Value::List&) { return now(); });
    // Comes after setFunction, since serverTime would still be nil before it.
    _lua->eval("games = require 'games'; util.time = serverTime");
    // With 20 ticks a second, a tick would be 50 ms.
    _tickMs = 1000 / _lua->eval("return Scheduler.ticksPerSecond").asNumber();
}

Rules::~Rules() = default;

Rules::Outcome Rules::open(const std::string& game, const std::vector<Seat>& seats,
                           const GameOptions& options) {
    // Counted before the scripts run, so a failed open holds its place too until close gives it
    // back.
    ++_gameCount;
    Value::List players;
    // A person counts as human by his account, even while he has no connection.
    for (const Seat& seat : seats)
        players.push_back(Value::Map{{"name", seat.name}, {"human", seat.account.has_value()}});
    const Value::Map settings{{"passTimeout", options.passTimeout},
                              {"turnTimeout", options.turnTimeout},
                              {"pointsToEnd", options.pointsToEnd}};
    return call("open", {game, players, settings});
}

Rules::Outcome Rules::wait(const std::string& game, int ticks) {
    return call("step", {game, ticks});
}

Rules::Outcome Rules::move(const std::string& game, int ticks, const std::string& player, const Move& move) {
    return call("step", {game, ticks, move.operation, player, move.answer});
}

Rules::Outcome Rules::disconnect(const std::string& game, int ticks, const std::string& player) {
    return call("step", {game, ticks, "disconnect", player});
}

Rules::Outcome Rules::reconnect(const std::string& game, int ticks, const std::string& player) {
    return call("step", {game, ticks, "reconnect", player});
}

void Rules::close(const std::string& game) {
    // Lowered first, so that the place is free again even if the scripts throw.
    --_gameCount;
    _lua->call("games", "close", {game});
}

Rules::Entries Rules::replay(const std::string& game, const std::string& player) {
    std::string bytes = _lua->callEncoded("games", "replay", {game, player});
    platform::message_pack::Cursor cursor(bytes);
    std::vector<Entries::Span> spans = spansOfEntries(cursor);
    return {std::move(bytes), std::move(spans)};
}

// A step gives the entries and the ticks to the next event.
Rules::Outcome Rules::call(const char* operation, const Value::List& arguments) {
    std::string bytes = _lua->callEncoded("games", operation, arguments);
    platform::message_pack::Cursor cursor(bytes);
    // An answer that is no list counts as an empty one. Elements after the second are ignored.
    if (cursor.readList().value_or(0) < 2)
        throw Error("The rules gave no entries and no time.");
    std::vector<Entries::Span> spans = spansOfEntries(cursor);
    const std::optional<double> ticks = cursor.readNumber();
    if (!ticks)
        throw Error("The rules gave no time to the next event.");
    // The spans are offsets, so they still hold once the string has moved, which pointers into it
    // might not.
    return {{std::move(bytes), std::move(spans)}, Value(*ticks).asInt()};
}

} // namespace server
