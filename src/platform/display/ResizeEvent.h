#pragma once

#include "platform/runtime/Event.h"

namespace platform {

// Dispatched by the stage when the host gives it another area; the size is in pixels. Listeners to
// Event::RESIZE hear it too.
class ResizeEvent : public Event {
public:
    static constexpr EventType<ResizeEvent> RESIZE{"resize"};

    ResizeEvent(double newWidth, double newHeight) : Event(RESIZE), width(newWidth), height(newHeight) {}

    double width;
    double height;
};

} // namespace platform
