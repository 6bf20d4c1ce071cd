#include "server/games/Rules.h"

#include "com/varden/plindle/Plindle.h"
#include "platform/runtime/EmbeddedFiles.h"
#include "rules_scripts/RulesScripts.h"
#include "server/Now.h"

#include <mutex>

namespace server {

using com::varden::plindle::Plindle;
using platform::Value;

platform::EmbeddedFiles embeddedFiles();

namespace {

void registerScripts() {
    rules_scripts::registerRulesScripts();
    Plindle::addFile("games.lua", std::string(embeddedFiles().content("games.lua")));
}

} // namespace

Rules::Rules() {
    static std::once_flag registered;
    std::call_once(registered, registerScripts);

    _lua = std::make_unique<Plindle>(Plindle::Options{.random = [this] { return _random.fraction(); }});
    // With its fraction, so that a countdown on a client is not up to a second short.
    _lua->setFunction("serverTime", [](const Value::List&) { return now(); });
    _lua->eval("games = require 'games'; util.time = serverTime");
    _tickMs = 1000 / _lua->eval("return Scheduler.ticksPerSecond").asNumber();
}

Rules::~Rules() = default;

Rules::Outcome Rules::open(const std::string& game, const std::vector<Seat>& seats,
                           const GameOptions& options) {
    ++_gameCount;
    Value::List players;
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
    --_gameCount;
    _lua->call("games", "close", {game});
}

Rules::Entries Rules::replay(const std::string& game, const std::string& player) {
    return _lua->call("games", "replay", {game, player}).asList();
}

Rules::Outcome Rules::call(const char* operation, const Value::List& arguments) {
    Value results = _lua->call("games", operation, arguments);
    return {std::move(results.asList().at(0).asList()), results.asList().at(1).asInt()};
}

} // namespace server
