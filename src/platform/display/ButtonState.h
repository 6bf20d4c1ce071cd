#pragma once

namespace platform {

class DisplayObject;
class TouchEvent;

enum class ButtonState { UP, DOWN, OVER, DISABLED };

struct ButtonReaction {
    ButtonState state;
    bool triggered = false;
};

// How every kind of button answers a touch event. A press is abandoned once the touch strays more than
// maxDragDistance from the button's bounds on the stage; a disabled button stays as it is.
ButtonReaction reactToTouch(const TouchEvent& event, const DisplayObject& button, ButtonState state,
                            double maxDragDistance);

} // namespace platform
