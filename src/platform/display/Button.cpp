/*
 * Draws a button as a background image and a lazily made label inside an inner sprite, and turns
 * touches into presses. Each touch event goes through reactToTouch(), and its answer to
 * showState(), which alone changes the state and restyles the parts. Bounds, hit area and layout
 * follow the up texture's size, whichever texture is showing.
 */
#include "platform/display/Button.h"

#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

namespace platform {

namespace {

constexpr double MAX_DRAG_DISTANCE = 50;
constexpr double SCALE_WHEN_DOWN = 0.9;
constexpr double ALPHA_WHEN_DISABLED = 0.5;

} // namespace

Button::Button(std::shared_ptr<Texture> upState, const std::string& text, std::shared_ptr<Texture> downState,
               std::shared_ptr<Texture> overState, std::shared_ptr<Texture> disabledState)
    : _upState(std::move(upState)),
      _downState(std::move(downState)),
      _overState(std::move(overState)),
      _disabledState(std::move(disabledState)),
      _contents(add<Sprite>()),
      _background(_contents->add<Image>(_upState)) {
    setText(text);
    showState(ButtonState::UP);
    _subscriptions += addEventListener(TouchEvent::TOUCH, this, &Button::button_touch);
}

void Button::setUpState(std::shared_ptr<Texture> texture) {
    _upState = requireTexture(std::move(texture));
    showState(_state);
}

void Button::setDownState(std::shared_ptr<Texture> texture) {
    _downState = std::move(texture);
    showState(_state);
}

std::string Button::text() const {
    return _label ? _label->text() : "";
}

// An empty text makes no label by itself, but it does clear a label that exists.
void Button::setText(const std::string& text) {
    if (_label || !text.empty())
        label().setText(text);
}

TextField& Button::label() {
    if (!_label) {
        _label = _contents->add<TextField>(face().width, face().height, "");
        _label->setAutoScale(true);
    }
    return *_label;
}

// Disabling drops a running press. Enabling a button that is already enabled leaves its state
// alone, so a press survives it.
void Button::setEnabled(bool enabled) {
    if (enabled != this->enabled())
        showState(enabled ? ButtonState::UP : ButtonState::DISABLED);
}

Rectangle Button::face() const {
    return {0, 0, _upState->width(), _upState->height()};
}

Rectangle Button::boundsUnder(const Matrix& matrix) const {
    return matrix.transformBounds(face());
}

// Answers with the button itself, so its inner sprite, image and label never become the target.
DisplayObject* Button::hitTestContent(Point localPoint) {
    return face().contains(localPoint) ? this : nullptr;
}

void Button::button_touch(TouchEvent& event) {
    const ButtonReaction reaction = reactToTouch(event, *this, _state, MAX_DRAG_DISTANCE);
    // The new state is in place before the event goes out, so a listener that disables the button
    // is not overruled afterwards.
    showState(reaction.state);
    if (reaction.triggered)
        dispatchEvent(Event(Event::TRIGGERED, Event::BUBBLES));
}

void Button::showState(ButtonState state) {
    _state = state;
    const std::shared_ptr<Texture>& own = textureOf(state);
    const Rectangle area = face();
    _background->setTexture(own ? own : _upState);
    _background->setSize(area.width, area.height);
    if (_label)
        _label->setSize(area.width, area.height);
    // Only the inner sprite shrinks, so the touch area keeps its size. The shift keeps it centred:
    // a face of 100 by 40 at scale 0.9 moves by (5, 2).
    const double scale = state == ButtonState::DOWN && !own ? SCALE_WHEN_DOWN : 1;
    _contents->setScale(scale);
    _contents->setPosition(area.center() * (1 - scale));
    _contents->setAlpha(state == ButtonState::DISABLED && !own ? ALPHA_WHEN_DISABLED : 1);
    setCursor(enabled() ? CursorShape::BUTTON : CursorShape::INHERIT);
}

const std::shared_ptr<Texture>& Button::textureOf(ButtonState state) const {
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

} // namespace platform
