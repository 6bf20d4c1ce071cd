#pragma once

#include "platform/runtime/Event.h"

namespace qrn::card_games::client_core {

// The application comes to the front, or goes to the background. The DeviceManager dispatches it.
class ProcEvent : public platform::Event {
public:
    static constexpr platform::EventType<ProcEvent> ACTIVATE{"proc_event_activate"};
    static constexpr platform::EventType<ProcEvent> DEACTIVATE{"proc_event_deactivate"};

    using Event::Event;
};

} // namespace qrn::card_games::client_core
