/*
 * Keeps an on/off state and a thumb that slides between its two ends. The state changes only in
 * settle(), which also starts the slide and dispatches the change. The glide calls showTravel(),
 * which moves the thumb and fades the labels together. During a drag only the travel follows the
 * finger; the state is decided when the touch ends.
 */
#include "platform/controls/ToggleSwitch.h"

#include "platform/controls/Label.h"
#include "platform/controls/Theme.h"
#include "platform/controls/ThumbRail.h"
#include "platform/display/TouchEvent.h"

#include <utility>

namespace platform {
namespace {

constexpr Point SIZE{240, 120};
constexpr double SLIDE_SECONDS = 0.15;
// As fractions of the height.
constexpr double FONT_SIZE = 0.34;
constexpr double LABEL_INSET = 0.16;
constexpr double DRAG_THRESHOLD = 0.15;

} // namespace

ToggleSwitch::ToggleSwitch()
    : _rail(add<ThumbRail>(1)),
      _onLabel(std::make_shared<Label>("ON")),
      _offLabel(std::make_shared<Label>("OFF")),
      _glide(*this, [this](double travel) { showTravel(travel); }) {
    // Over the track and under the thumb.
    _rail->addChildAt(_onLabel, 1);
    // Inserting at 1 again pushes the thumb up, so it stays last, which is also where
    // ThumbRail::setThumb() puts a new one.
    _rail->addChildAt(_offLabel, 1);
    setCursor(CursorShape::BUTTON);
    _subscriptions += addEventListener(TouchEvent::TOUCH, this, &ToggleSwitch::switch_touch);
    showTravel(0);
    refresh();
}

void ToggleSwitch::setSelected(bool isSelected) {
    settle(isSelected, 0);
}

void ToggleSwitch::settle(bool isSelected, double seconds) {
    // The slide starts from wherever the thumb is now, so a released drag goes on without a jump.
    _glide.start(_rail->travel(), isSelected ? 1 : 0, seconds);
    if (std::exchange(_isSelected, isSelected) != isSelected)
        dispatchEvent(Event(Event::CHANGE));
}

void ToggleSwitch::setThumbSkin(std::shared_ptr<Skin> skin) {
    _rail->setThumb(std::move(skin));
}

void ToggleSwitch::setTrackSkins(std::shared_ptr<Skin> on, std::shared_ptr<Skin> off) {
    _rail->setTrack(std::make_shared<Track>(std::move(on), std::move(off)), 1);
}

Point ToggleSwitch::measure() const {
    return SIZE * Theme::scaled(1);
}

void ToggleSwitch::layOut() {
    place(*_rail, box());
    const double height = box().height;
    // At 240 by 120 this runs from 19.2 to 120. The other label is moved by 100.8 to run from 120
    // to 220.8, which leaves the same 19.2 at the right end.
    const Rectangle left = Rectangle::fromEdges(height * LABEL_INSET, 0, box().width - height, height);
    TextStyle style{.font = Theme::current().headingFont,
                    .size = height * FONT_SIZE,
                    .color = Theme::IVORY,
                    .bold = true};
    _onLabel->setStyle(style);
    place(*_onLabel, left);
    style.color = Theme::BRASS;
    _offLabel->setStyle(style);
    place(*_offLabel, left.translated(height - left.x, 0));
}

void ToggleSwitch::showTravel(double travel) {
    _rail->setTravel(travel);
    _onLabel->setAlpha(travel);
    _offLabel->setAlpha(1 - travel);
}

void ToggleSwitch::switch_touch(TouchEvent& event) {
    const Touch* touch = event.touchOn(*this);
    _rail->setPressed(touch && (touch->phase == TouchPhase::BEGAN || touch->phase == TouchPhase::MOVED));
    // A touch that is gone without having ended here changes nothing, and the thumb returns to the
    // side of the present state.
    if (!touch) {
        settle(_isSelected, SLIDE_SECONDS);
    } else if (touch->phase == TouchPhase::BEGAN) {
        // Called for the grip that it stores; the travel is not needed yet.
        _rail->follow(*touch);
        _pressPosition = touch->position;
        _isDragged = false;
    } else if (touch->phase == TouchPhase::MOVED) {
        // Once set, this stays set until the next touch, so a finger that returns to its start
        // still counts as dragging. At a height of 120 the threshold is 18 pixels.
        _isDragged |= (touch->position - _pressPosition).length() > box().height * DRAG_THRESHOLD;
        if (_isDragged)
            _glide.start(0, _rail->follow(*touch), 0);
    } else if (touch->phase == TouchPhase::ENDED) {
        // A tap flips the state. A drag takes the side where the thumb was left, and exactly 0.5
        // is off.
        settle(_isDragged ? _rail->travel() > 0.5 : !_isSelected, SLIDE_SECONDS);
    }
}

} // namespace platform
