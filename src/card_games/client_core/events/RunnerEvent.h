#pragma once

#include "platform/runtime/Event.h"

namespace qrn::card_games::client_core {

// The progress of a runner. TASK_COMPLETED comes before the runner counts that task.
class RunnerEvent : public platform::Event {
public:
    static constexpr platform::EventType<RunnerEvent> TASK_COMPLETED{"runner_event_task_completed"};
    static constexpr platform::EventType<RunnerEvent> FINISHED{"runner_event_finished"};

    using Event::Event;
};

} // namespace qrn::card_games::client_core
