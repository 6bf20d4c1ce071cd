#pragma once

#include "card_games/client_core/engine/LogEntry.h"
#include "platform/runtime/Event.h"

namespace qrn::card_games::client_core {

// An engine has accepted a log entry. A listener that needs the entry later copies it.
class EngineEvent : public platform::Event {
public:
    static constexpr platform::EventType<EngineEvent> LOG_ENTRY{"engine_event_log_entry"};

    explicit EngineEvent(const LogEntry& entry) : Event(LOG_ENTRY), _entry(entry) {}

    const LogEntry& entry() const { return _entry; }

private:
    const LogEntry& _entry;
};

} // namespace qrn::card_games::client_core
