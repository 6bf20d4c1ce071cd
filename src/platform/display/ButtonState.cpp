/*
 * Decides a button's next state from its present one and the touch on it, without changing the
 * button.
 */
#include "platform/display/ButtonState.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/TouchEvent.h"

namespace platform {

namespace {

// Unlike Rectangle::contains, all four borders count as inside.
bool isWithin(Point point, const Rectangle& area) {
    return point.x >= area.left() && point.x <= area.right() && point.y >= area.top() &&
           point.y <= area.bottom();
}

} // namespace

ButtonReaction reactToTouch(const TouchEvent& event, const DisplayObject& button, ButtonState state,
                            double maxDragDistance) {
    if (state == ButtonState::DISABLED)
        return {state};
    const Touch* touch = event.touchOn(button);
    if (touch == nullptr)
        return {ButtonState::UP};
    if (touch->phase == TouchPhase::HOVER)
        return {ButtonState::OVER};
    if (touch->phase == TouchPhase::BEGAN)
        return {ButtonState::DOWN};
    // Only BEGAN starts a press, so a touch that strayed too far cannot trigger the button by
    // coming back.
    if (state != ButtonState::DOWN)
        return {state};
    if (touch->phase == TouchPhase::ENDED)
        return {.state = ButtonState::UP, .triggered = true};
    // With a distance of 50, a button spanning 100 to 200 on the stage keeps its press from 50 to
    // 250.
    const Rectangle reach = button.globalBounds().inflated(maxDragDistance, maxDragDistance);
    return {isWithin(touch->position, reach) ? ButtonState::DOWN : ButtonState::UP};
}

} // namespace platform
