#pragma once

#include "platform/runtime/Event.h"

namespace platform {

// Bubbles up from the object under the pointer when the mouse wheel turns.
class WheelEvent : public Event {
public:
    static constexpr EventType<WheelEvent> WHEEL{"wheel"};

    explicit WheelEvent(double turned) : Event(WHEEL, true), notches(turned) {}

    // Positive away from the user, which scrolls towards the top.
    double notches;
};

} // namespace platform
