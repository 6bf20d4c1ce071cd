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

Rules::Entries Rules::open(const std::string& game, const std::vector<Seat>& seats,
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

Rules::Entries Rules::tick(const std::string& game) {
    return call("step", {game, "tick"});
}

Rules::Entries Rules::move(const std::string& game, const std::string& player, const Move& move) {
    return call("step", {game, move.operation, player, move.answer});
}

Rules::Entries Rules::disconnect(const std::string& game, const std::string& player) {
    return call("step", {game, "disconnect", player});
}

Rules::Entries Rules::reconnect(const std::string& game, const std::string& player) {
    return call("step", {game, "reconnect", player});
}

void Rules::close(const std::string& game) {
    --_gameCount;
    _lua->call("games", "close", {game});
}

Rules::Entries Rules::replay(const std::string& game, const std::string& player) {
    return call("replay", {game, player});
}

Rules::Entries Rules::call(const char* operation, const Value::List& arguments) {
    return std::move(_lua->call("games", operation, arguments).asList());
}

} // namespace server
