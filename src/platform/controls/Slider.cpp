/*
 * Turns touches into a value and the value back into a thumb position. The rail answers a touch
 * with a travel from 0 to 1, which is mapped onto the range and given to setValue(). In the other
 * direction, layOut() hands fraction() to the rail as its travel.
 */
#include "platform/controls/Slider.h"

#include "platform/controls/Theme.h"
#include "platform/controls/ThumbRail.h"
#include "platform/display/TouchEvent.h"

namespace platform {
namespace {

constexpr Point SIZE{800, 96};
constexpr double TRACK_HEIGHT = 0.45;

} // namespace

Slider::Slider() : RangeControl(100, 1), _rail(add<ThumbRail>(TRACK_HEIGHT)) {
    setCursor(CursorShape::BUTTON);
    _subscriptions += addEventListener(TouchEvent::TOUCH, this, &Slider::slider_touch);
    refresh();
}

void Slider::setThumbSkin(std::shared_ptr<Skin> skin) {
    _rail->setThumb(std::move(skin));
}

void Slider::setTrackSkins(std::shared_ptr<Skin> left, std::shared_ptr<Skin> right, double trackHeight) {
    _rail->setTrack(std::make_shared<Track>(std::move(left), std::move(right)), trackHeight);
}

Point Slider::measure() const {
    return SIZE * Theme::scaled(1);
}

void Slider::layOut() {
    place(*_rail, box());
    _rail->setTravel(fraction());
}

void Slider::slider_touch(TouchEvent& event) {
    const Touch* touch = event.touchOn(*this);
    // Any other phase, or no touch on the slider, releases the thumb and leaves the value alone.
    const bool isHeld = touch && (touch->phase == TouchPhase::BEGAN || touch->phase == TouchPhase::MOVED);
    _rail->setPressed(isHeld);
    // In a range from 0 to 100 a travel of 0.25 asks for 25.
    if (isHeld)
        setValue(std::lerp(minimum(), maximum(), _rail->follow(*touch)));
}

} // namespace platform
