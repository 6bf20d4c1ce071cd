/*
 * Parses a batch of records, marks the prompts that the same batch already answers, and then
 * accepts the entries one by one. Accepting means checking the id, tracing, completing a game-over
 * result and dispatching. The last accepted id is kept between batches, and subclasses can read
 * it.
 */
#include "card_games/client_core/engine/Engine.h"

#include "card_games/client_core/engine/EngineEvent.h"
#include "card_games/client_core/engine/Tracing.h"
#include "platform/runtime/Error.h"

namespace qrn::card_games::client_core {

using platform::Value;

namespace {

void markAnsweredPrompts(std::vector<LogEntry>& entries, const std::string& myPlayerId) {
    using Cmd = LogEntry::Cmd;
    bool passFollows = false;
    bool choiceFollows = false;
    bool moonShotFollows = false;
    // Goes backwards, so that a flag tells whether an answer comes later in the batch. With
    // DIRECTION, PASSED by the local player, DIRECTION, the first prompt is answered and the last
    // is still open.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        passFollows |= entry->cmd == Cmd::PASSED && entry->player == myPlayerId;
        choiceFollows |= entry->cmd == Cmd::CHOICE;
        moonShotFollows |= entry->cmd == Cmd::MOON_SHOT;
        entry->answered = (entry->cmd == Cmd::DIRECTION && passFollows) ||
                          (entry->cmd == Cmd::TURN && choiceFollows) ||
                          (entry->cmd == Cmd::MOON_TURN && moonShotFollows);
    }
}

} // namespace

Engine::Engine(std::string myPlayerId) : _myPlayerId(std::move(myPlayerId)) {}

void Engine::setBusyCheckFunc(std::function<bool()> check) {
    _busyCheck = std::move(check);
}

void Engine::onDispose() {
    // Lets go of whatever the check has captured. From then on isBusy() returns false.
    _busyCheck = nullptr;
    IEngine::onDispose();
}

bool Engine::isBusy() const {
    return _busyCheck && _busyCheck();
}

void Engine::processLogEntries(const Value::List& records) {
    std::vector<LogEntry> entries;
    std::exception_ptr malformed;
    try {
        for (const Value& record : records)
            entries.push_back(LogEntry::fromValue(record));
    } catch (const platform::Error&) {
        // Kept back until the good entries before it have been dispatched.
        malformed = std::current_exception();
    }
    markAnsweredPrompts(entries, _myPlayerId);

    const platform::CallScope scope;
    // Parsing stops at the first bad record, so entry and record with the same index belong
    // together.
    for (std::size_t i = 0; i < entries.size() && !isDisposed(); ++i)
        accept(entries[i], records[i]);
    if (malformed && !isDisposed())
        std::rethrow_exception(malformed);
}

void Engine::accept(LogEntry& entry, const Value& record) {
    if (entry.eventId <= _lastEventId) {
        throw platform::Error("ERROR: Non-incremented eventId for logEntry detected: " +
                              std::to_string(entry.eventId));
    }
    // Stored before the dispatch, so that a listener which causes another fetch finds this entry
    // already counted.
    _lastEventId = entry.eventId;
    Tracing::traceLogEntry(record.asMap());
    if (entry.cmd == LogEntry::Cmd::GAME_OVER)
        gameOverHandler(entry);
    dispatchEvent(EngineEvent(entry));
}

void Engine::gameOverHandler(LogEntry& entry) {
    entry.result.me = _myPlayerId;
}

} // namespace qrn::card_games::client_core
