#pragma once

#include "platform/graphics/Point.h"

namespace platform {

class DisplayObject;

// HOVER is a mouse that moves with no button down.
enum class TouchPhase { HOVER, BEGAN, MOVED, ENDED };

// What the finger or the mouse just did. Positions are in stage coordinates.
struct Touch {
    TouchPhase phase = TouchPhase::HOVER;
    Point position;
    // The display engine's running time, in seconds.
    double time = 0;

    Point locationIn(const DisplayObject& space) const;
};

} // namespace platform
