#pragma once

#include "platform/display/Touch.h"
#include "platform/runtime/Event.h"

#include <vector>

namespace platform {

// Bubbles up from the object under a hovering pointer, or from the one on which a touch began, wherever
// the touch goes afterwards. If that object leaves the stage, its nearest former ancestor takes over.
// An object that loses the pointer gets one more event, whose touch no longer concerns it.
class TouchEvent : public Event {
public:
    static constexpr EventType<TouchEvent> TOUCH{"touch"};

    TouchEvent(const Touch& touch, std::vector<const DisplayObject*> concerned);

    // The touch if it concerns the object or one of its descendants (and is in that phase), else null.
    const Touch* touchOn(const DisplayObject& object) const;
    const Touch* touchOn(const DisplayObject& object, TouchPhase phase) const;

private:
    Touch _touch;
    std::vector<const DisplayObject*> _concerned;
};

} // namespace platform
