/*
 * Plays a game on this device by driving Lua scripts. The constructor either restores the saved
 * conductor or makes a new one, and startGame() accordingly replays the game or begins it. After
 * that a timer ticks the scripts' scheduler and fetches the entries that follow the last accepted
 * one. What the scripts report is first reduced to what the local player may see, then goes
 * through processLogEntries().
 */
#include "card_games/client_core/engine/Local.h"

#include "card_games/client_core/engine/LogEntry.h"
#include "card_games/client_core/engine/RemoteEvent.h"
#include "card_games/client_core/managers/AvatarManager.h"
#include "card_games/client_core/managers/SinglePlayerManager.h"
#include "platform/codecs/Json.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Trace.h"

#include <cmath>

namespace qrn::card_games::client_core {

using com::varden::plindle::Plindle;
using platform::Value;

namespace {

// Time-outs so long that they never fall due.
constexpr std::string_view NEW_CONDUCTOR = "conductor = Conductor:new(2147483648, 2147483648)";
constexpr std::string_view REPLAY = "return conductor:getCheckpointAsJson(2147483647)";

constexpr std::pair<std::string_view, std::string_view> OPPONENT_AVATARS[] = {
    {"SallyBot", "female_avatar_2"},
    {"TommyBot", "male_avatar_1"},
    {"BettyBot", "female_avatar_1"},
};

// A saved game goes on under the name that the player had when it began, since that name is all through it.
// One that names no player of its own is left to the loading, which sets it aside.
std::string playerOfSavedGame(std::string currentName) {
    SinglePlayerManager& manager = SinglePlayerManager::instance();
    if (!manager.savedGameExists())
        return currentName;
    try {
        const Value saved = platform::json::decode(manager.loadSavedGame().value_or(""));
        for (const Value& player : saved["conductor"]["_players"].listOrEmpty())
            if (player["human"].booleanOr(false) && !player["id"].textOr("").empty())
                return player["id"].asText();
    } catch (const platform::Error&) {
    }
    return currentName;
}

} // namespace

// The base needs the player's id before the scripts can run, so the saved game is first read as
// plain JSON and only later loaded by Lua.
Local::Local(std::string myPlayerId) : Engine(playerOfSavedGame(std::move(myPlayerId))) {
    evalLua("require 'engine'");
    evalLua("Scheduler.gcTimerStart()");
    _started = resumeSavedGame();
    if (!_started) {
        evalLua(NEW_CONDUCTOR);
        tellConductor("shuffleEnabled", {true});
    }
    // The milliseconds between two ticks, rounded down: 30 ticks per second give 33.
    _pulsePeriod = std::floor(1000 / evalLua("return Scheduler.ticksPerSecond").asNumber());
}

bool Local::resumeSavedGame() {
    SinglePlayerManager& manager = SinglePlayerManager::instance();
    if (!manager.savedGameExists())
        return false;
    try {
        loadConductor(manager.loadSavedGame().value_or(""));
    } catch (const platform::Error& error) {
        platform::trace("[engine] The saved game cannot be loaded: {}", error.what());
        // Returning false makes the constructor create a new conductor, which replaces whatever
        // the failed loading has left in the global.
        manager.setSavedGameAside();
        _savedGameWasDamaged = true;
        return false;
    }
    // Outside the try block, so an error from these two steps does not count as a damaged game.
    evalLua("Scheduler.scheduler:reset()");
    tellConductor("resetTimers", {});
    return true;
}

// The scripts check the position. The replay is checked here, since the table could not start from a bad one.
void Local::loadConductor(const std::string& savedText) {
    // The saved text is passed as a Lua string literal, so its quotes and line breaks do not end
    // the command.
    evalLua("conductor = Persister:new():load(" + Plindle::toLuaString(savedText) + ")");
    bool seated = false;
    for (const Value& record : visibleEntries(REPLAY)) {
        // Parsed for the sake of the error that a malformed entry throws, and to find the player's
        // seat. The entries are dropped afterwards, and startGame() fetches them again.
        const LogEntry entry = LogEntry::fromValue(record);
        seated |= entry.cmd == LogEntry::Cmd::SEAT && entry.player == myPlayerId();
    }
    if (!seated)
        throw platform::Error("The player has no seat in it.");
}

void Local::onDispose() {
    // The timer stops before the Lua state goes, so that no pulse can reach a state that is
    // disposed.
    _pulseTimer.stop();
    _lua.dispose();
    Engine::onDispose();
}

double Local::estimatedTime() const {
    return platform::EventLoop::current().clock().epochSeconds();
}

void Local::startGame() {
    // First, since a listener may dispose the engine during the replay.
    _pulseTimer.start(_pulsePeriod, platform::Timer::ENDLESS, weakly([this] { sendPulse(); }));
    if (_started) {
        // Goes through the same path as new entries, which also sets the last event id for the
        // pulses that follow.
        processLogEntries(visibleEntries(REPLAY));
        return;
    }
    _started = true;
    beforeStartSinglePlayer();
    // Fetches nothing itself. The first entries reach the table with a later pulse.
    tellConductor("startSinglePlayer", {myPlayerId()});
}

void Local::getAvatars(const std::vector<std::string>& playerIds) {
    AvatarsReply reply;
    for (const std::string& id : playerIds) {
        for (const auto& [opponent, avatar] : OPPONENT_AVATARS)
            if (id == opponent)
                reply.avatars[id] = avatar;
        // Comes after the opponents, so a player who bears an opponent's name still gets their own
        // avatar. Ids that match neither are left out of the reply.
        if (id == myPlayerId())
            reply.avatars[id] = AvatarManager::instance().playerAvatar();
    }
    dispatchEvent(RemoteEvent::avatars(std::move(reply)));
}

void Local::expression(const std::string& name) {
    dispatchEvent(RemoteEvent::emote(name, myPlayerId()));
}

std::string Local::saveData() {
    return evalLua("return Persister:new():save(conductor, true)").asText();
}

void Local::gameOverHandler(LogEntry& entry) {
    Engine::gameOverHandler(entry);
    // Runs before the entry is dispatched, so the saved game is already deleted when the table
    // learns of the end.
    _finished = true;
    SinglePlayerManager::instance().deleteSavedGame();
}

void Local::sendPulse() {
    evalLua("Scheduler.scheduler:tick()");
    // The scheduler ticks even while the table is busy. The entries are just not fetched, and
    // since the last id stays the same, a later pulse asks from the same point.
    if (!isBusy())
        collectAndProcessEvents();
}

void Local::collectAndProcessEvents() {
    processLogEntries(visibleEntries(fmt::format("return conductor:getEventsAsJson({})", lastEventId())));
}

Value::List Local::visibleEntries(std::string_view command) {
    Value entries = platform::json::decode(evalLua(command).asText());
    // Keeps broadcasts and what is meant for the local player: an entry visible to "SallyBot"
    // alone is dropped. This leaves gaps in the ids, which the engine accepts as long as they
    // increase.
    std::erase_if(entries.asList(), [&](const Value& entry) {
        return entry["scope"] != "broadcast" && entry["visibleTo"] != myPlayerId();
    });
    return std::move(entries.asList());
}

void Local::tellConductor(std::string_view method, const Value::List& arguments) {
    std::string literals;
    // Turns the arguments into Lua literals with commas between them, so that shuffleEnabled with
    // true becomes "conductor:shuffleEnabled(true)". An empty list gives empty brackets.
    for (const Value& argument : arguments)
        literals += (literals.empty() ? "" : ", ") + Plindle::toLuaString(argument);
    evalLua(fmt::format("conductor:{}({})", method, literals));
}

Value Local::evalLua(std::string_view command) {
    return _lua.eval(command);
}

} // namespace qrn::card_games::client_core
