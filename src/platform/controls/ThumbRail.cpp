/*
 * Converts between the thumb's travel and positions on the rail. thumbArea() derives the thumb's
 * place from the travel, and follow() goes the other way, using the grip stored when the touch
 * began. follow() does not move the thumb; the owner passes a travel to setTravel().
 */
#include "platform/controls/ThumbRail.h"

#include "platform/controls/ThemeSkins.h"
#include "platform/display/Touch.h"

#include <algorithm>

namespace platform {

ThumbRail::ThumbRail(double trackHeight)
    : _track(add<Track>()), _thumb(skins::knob()), _trackHeight(trackHeight) {
    addChild(_thumb);
}

void ThumbRail::setThumb(std::shared_ptr<Skin> thumb) {
    // The last index keeps the thumb above the track and whatever the owner put between them.
    replacePart(_thumb, std::move(thumb), numChildren() - 1);
}

void ThumbRail::setTrack(std::shared_ptr<Track> track, double trackHeight) {
    _trackHeight = trackHeight;
    replacePart(_track, std::move(track));
}

void ThumbRail::setPressed(bool isPressed) {
    _track->setPressed(isPressed);
    _thumb->setPressed(isPressed);
}

void ThumbRail::setTravel(double travel) {
    _travel = travel;
    refresh();
}

double ThumbRail::follow(const Touch& touch) {
    const Point point = touch.locationIn(*this);
    const Rectangle thumb = thumbArea();
    // On a rail 400 wide, a thumb 100 wide at 60 that is touched at 90 gets a grip of 30. A move
    // to 180 then gives (180 - 30) / 300 = 0.5.
    if (touch.phase == TouchPhase::BEGAN)
        _grip = thumb.contains(point) ? point.x - thumb.x : thumb.width / 2;
    // The lower bound of 1 prevents a division by zero when the thumb fills the rail.
    return std::clamp((point.x - _grip) / std::max(1.0, box().width - thumb.width), 0.0, 1.0);
}

Rectangle ThumbRail::thumbArea() const {
    const double width = box().height * _thumb->aspectRatio();
    return {(box().width - width) * _travel, 0, width, box().height};
}

void ThumbRail::layOut() {
    place(*_thumb, thumbArea());
    place(*_track, box().inflated(0, -box().height * (1 - _trackHeight) / 2));
    _track->setDivide(thumbArea().center().x);
}

} // namespace platform
