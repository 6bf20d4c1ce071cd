#pragma once

#include "platform/runtime/Event.h"

namespace qrn::card_games::client_core {

// A task says that it is done.
class TaskEvent : public platform::Event {
public:
    static constexpr platform::EventType<TaskEvent> COMPLETED{"task_event_completed"};

    using Event::Event;
};

} // namespace qrn::card_games::client_core
