/*
 * Draws a thumb on a track and turns touches into a wanted travel. A drag does not move the thumb
 * directly: it calls `_dragged`, and the thumb follows when the owner answers through show. Layout
 * and touch both use thumbArea, so the thumb is grabbed where it is laid out.
 */
#include "platform/controls/ScrollBar.h"

#include "platform/controls/Theme.h"
#include "platform/controls/ThemeSkins.h"
#include "platform/display/TouchEvent.h"

#include <algorithm>

namespace platform {
namespace {

constexpr double THICKNESS = 44;
constexpr double MARGIN = 13;
constexpr double MIN_THUMB_LENGTH = 80;

} // namespace

ScrollBar::ScrollBar(std::function<void(double)> dragged)
    : _dragged(std::move(dragged)), _track(skins::scrollTrack()), _thumb(skins::scrollThumb()) {
    addChild(_track);
    addChild(_thumb);
    _subscriptions += addEventListener(TouchEvent::TOUCH, this, &ScrollBar::bar_touch);
}

double ScrollBar::thickness() {
    return Theme::scaled(THICKNESS);
}

void ScrollBar::show(double travel, double share) {
    _travel = travel;
    _share = share;
    refresh();
}

Rectangle ScrollBar::trackArea() const {
    return box().inflated(-Theme::scaled(MARGIN), -Theme::scaled(MARGIN));
}

Rectangle ScrollBar::thumbArea() const {
    const Rectangle track = trackArea();
    // The length follows the share, within the minimum and the track. At a scale of 1, a track of
    // 400 with a share of 0.1 gets a thumb of 80 instead of 40; a travel of 0.5 then puts it 160
    // down, half of the 320 left over.
    const double length =
        std::min(track.height, std::max(Theme::scaled(MIN_THUMB_LENGTH), track.height * _share));
    return {track.x, track.y + (track.height - length) * _travel, track.width, length};
}

void ScrollBar::layOut() {
    place(*_track, trackArea());
    place(*_thumb, thumbArea());
}

void ScrollBar::bar_touch(TouchEvent& event) {
    const Touch* touch = event.touchOn(*this);
    if (!touch || touch->phase == TouchPhase::HOVER)
        return;
    const double y = touch->locationIn(*this).y;
    const Rectangle thumb = thumbArea();
    // A touch on the thumb keeps hold of the point it landed on. A touch elsewhere takes the thumb
    // by its middle, which brings it under the finger at once.
    if (touch->phase == TouchPhase::BEGAN)
        _grip = y >= thumb.top() && y < thumb.bottom() ? y - thumb.y : thumb.height / 2;
    // The divisor is at least 1 because a thumb as long as the track leaves no room to travel. The
    // result may lie outside 0 to 1, so the receiver has to limit it.
    _dragged((y - _grip - trackArea().y) / std::max(1.0, trackArea().height - thumb.height));
}

} // namespace platform
