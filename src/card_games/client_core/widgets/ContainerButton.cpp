/*
 * Shows one display per button state and turns touches into state changes and a trigger event.
 * Setters, slot changes and touches all pass through setStateDisplay, which picks the display,
 * scales it and swaps it in as the child. The current state is the shared input, so a changed
 * setting is applied by setting the same state again.
 */
#include "card_games/client_core/widgets/ContainerButton.h"

#include "platform/display/TouchEvent.h"

namespace qrn::card_games::client_core {

using platform::ButtonState;

ContainerButton::ContainerButton(Display upState, Display downState, Display overState, Display disabledState)
    : _upState(std::move(upState)),
      _downState(std::move(downState)),
      _overState(std::move(overState)),
      _disabledState(std::move(disabledState)) {
    setStateDisplay(ButtonState::UP);
    _subscriptions += addEventListener(platform::TouchEvent::TOUCH, this, &ContainerButton::button_touch);
}

void ContainerButton::setEnabled(bool enabled) {
    // Acts only on a real change, so enabling a button that is pressed at the moment does not
    // throw it back to the up state.
    if (enabled != this->enabled())
        setStateDisplay(enabled ? ButtonState::UP : ButtonState::DISABLED);
}

void ContainerButton::setDownStateScale(double scale) {
    _downStateScale = scale;
    setStateDisplay(_state);
}

void ContainerButton::setUseHandCursor(bool useHandCursor) {
    _useHandCursor = useHandCursor;
    setStateDisplay(_state);
}

void ContainerButton::setStateDisplay(ButtonState state) {
    _state = state;
    const Display& display = ownDisplayOf(state) ? ownDisplayOf(state) : _upState;
    // The up display may also serve the down state, so the scale is put back to 1 for every other
    // state.
    display->setScale(state == ButtonState::DOWN ? _downStateScale : 1);
    setActiveChild(display);
    setCursor(_useHandCursor && enabled() ? platform::CursorShape::BUTTON : platform::CursorShape::ARROW);
}

void ContainerButton::setActiveChild(const Display& display) {
    if (display->parent() == this)
        return;
    // The outgoing display is removed without being disposed, because its slot may show it again
    // later.
    removeChildren();
    addChild(display);
}

const ContainerButton::Display& ContainerButton::ownDisplayOf(ButtonState state) const {
    switch (state) {
    case ButtonState::DOWN:
        return _downState;
    case ButtonState::OVER:
        return _overState;
    case ButtonState::DISABLED:
        return _disabledState;
    case ButtonState::UP:
        break;
    }
    return _upState;
}

void ContainerButton::replace(Display& slot, Display display) {
    slot = std::move(display);
    setStateDisplay(_state);
}

void ContainerButton::button_touch(platform::TouchEvent& event) {
    const auto reaction = platform::reactToTouch(event, *this, _state, _maxDragDistance);
    // The state is settled before the event goes out, so a listener that disables the button has
    // the last word.
    setStateDisplay(reaction.state);
    if (reaction.triggered)
        dispatchEvent(platform::Event(platform::Event::TRIGGERED, platform::Event::BUBBLES));
}

} // namespace qrn::card_games::client_core
