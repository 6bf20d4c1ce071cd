#pragma once

#include "platform/controls/Control.h"
#include "platform/display/ButtonState.h"

namespace platform {

// The base of the controls that are tapped. A tap dispatches the bubbling Event::TRIGGERED.
class Pressable : public Control {
protected:
    Pressable();

    virtual void showPressed(bool isPressed) = 0;
    virtual void trigger();

private:
    void control_touch(TouchEvent& event);

    ButtonState _state = ButtonState::UP;
};

} // namespace platform
