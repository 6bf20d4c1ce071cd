/*
 * Runs touch events through reactToTouch, keeping the returned state for the next one, and turns
 * the result into a pressed look and a trigger.
 */
#include "platform/controls/Pressable.h"

#include "platform/display/TouchEvent.h"

namespace platform {
namespace {

constexpr double MAX_DRAG_DISTANCE = 30;

} // namespace

Pressable::Pressable() {
    setCursor(CursorShape::BUTTON);
    _subscriptions += addEventListener(TouchEvent::TOUCH, this, &Pressable::control_touch);
}

void Pressable::control_touch(TouchEvent& event) {
    const ButtonReaction reaction = reactToTouch(event, *this, _state, MAX_DRAG_DISTANCE);
    _state = reaction.state;
    // This runs even when the state has not changed, so overrides must bear repeated calls with
    // the same value.
    showPressed(_state == ButtonState::DOWN);
    if (reaction.triggered)
        trigger();
}

void Pressable::trigger() {
    dispatchEvent(Event(Event::TRIGGERED, Event::BUBBLES));
}

} // namespace platform
