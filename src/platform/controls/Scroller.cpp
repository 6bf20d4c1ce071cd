/*
 * Moves a content sprite within a clipped window and keeps a scroll bar in step with it. Dragging,
 * the wheel and the bar all go through scrollToPosition, which limits the goal and hands it to the
 * glide; the glide reports positions to showPosition, which stores and shows them. A derived class
 * must call setView to give the view and content height, and may override scrolled to follow the
 * position. A touch starts as a tap, or as a catch if it stops a glide, and either can become a
 * drag.
 */
#include "platform/controls/Scroller.h"

#include "platform/controls/ScrollBar.h"
#include "platform/controls/Theme.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/WheelEvent.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// In design pixels.
constexpr double DRAG_THRESHOLD = 16;
constexpr double WHEEL_STEP = 160;

constexpr double WHEEL_SECONDS = 0.2;
constexpr double TRAIL_SECONDS = 0.12;
constexpr double COAST_SECONDS = 0.9;
// An eased-out glide sets off at this multiple of its average speed.
constexpr double LAUNCH_RATIO = 3;

} // namespace

Scroller::Scroller()
    : _window(add<Control>()),
      _content(_window->add<Sprite>()),
      _bar(add<ScrollBar>([this](double travel) { scrollToPosition(travel * maxVerticalScrollPosition()); })),
      _glide(*this, [this](double position) { showPosition(position); }) {
    _subscriptions += _window->addEventListener(TouchEvent::TOUCH, this, &Scroller::view_touch);
    _subscriptions += addEventListener(WheelEvent::WHEEL, this, &Scroller::scroller_wheel);
}

void Scroller::setScrollBarMode(ScrollBarMode mode) {
    _barMode = mode;
    refresh();
}

double Scroller::maxVerticalScrollPosition() const {
    return std::max(0.0, _contentHeight - _view.height);
}

void Scroller::scrollToPosition(double position, double seconds) {
    _glide.start(_position, std::clamp(position, 0.0, maxVerticalScrollPosition()), seconds);
}

void Scroller::setView(const Rectangle& view, double contentHeight) {
    _view = view;
    _contentHeight = contentHeight;
    place(*_window, view);
    _window->setClipRect(Rectangle{0, 0, view.width, view.height});
    // The bar lies over the right edge of the view, whose width is not reduced for it, so a
    // derived class has to leave room in its content.
    place(*_bar, {view.right() - ScrollBar::thickness(), view.y, ScrollBar::thickness(), view.height});
    _bar->setVisible(_barMode == ScrollBarMode::ALWAYS || maxVerticalScrollPosition() > 0);
    // New sizes may have lowered the limit, and showPosition brings the position back within it.
    // It also calls scrolled when the position is unchanged, which ScrollText needs to make its
    // strips again.
    showPosition(_position);
}

void Scroller::showPosition(double position) {
    // With a content of 1000 in a view of 400 the limit is 600, so position 150 gives the bar a
    // travel of 0.25 and a share of 0.4. A limit of 0 would divide by zero and is handled apart.
    // The stored position keeps its fraction; only the drawn one is rounded.
    const double limit = maxVerticalScrollPosition();
    _position = std::clamp(position, 0.0, limit);
    _content->setY(-std::round(_position));
    if (limit > 0)
        _bar->show(_position / limit, _view.height / _contentHeight);
    else
        _bar->show(0, 1);
    scrolled();
}

void Scroller::scroller_wheel(WheelEvent& event) {
    // A notch during a glide counts from the glide's goal, not from the place reached, so quick
    // notches add up: at a scale of 1, two positive ones from 500 lead to 180.
    const double from = _glide.isRunning() ? _glide.goal() : _position;
    scrollToPosition(from - event.notches * Theme::scaled(WHEEL_STEP), WHEEL_SECONDS);
}

void Scroller::view_touch(TouchEvent& event) {
    const Touch* touch = event.touchOn(*_window);
    if (!touch || touch->phase == TouchPhase::HOVER) {
        _gesture = Gesture::NONE;
    } else if (touch->phase == TouchPhase::BEGAN) {
        beginGesture(*touch);
    } else if (_gesture != Gesture::NONE) {
        // The ending touch passes through here too, so its last movement counts and the trail is
        // not empty when endGesture reads its front.
        continueGesture(*touch);
        if (touch->phase == TouchPhase::ENDED)
            endGesture(*touch);
    }
}

void Scroller::beginGesture(const Touch& touch) {
    // This must be asked before the glide is stopped. A touch that catches moving content is kept
    // apart from a tap, so lifting it opens nothing.
    _gesture = _glide.isRunning() ? Gesture::CATCH : Gesture::TAP;
    _glide.stop();
    // Measured in the control's coordinates, because the content's own move along with the drag.
    _gestureStartY = touch.locationIn(*this).y;
    _gestureStartPosition = _position;
    _trail = {touch};
}

void Scroller::continueGesture(const Touch& touch) {
    // Old touches are dropped, so a finger that rests before lifting leaves only its last touch in
    // the trail and throws nothing.
    std::erase_if(_trail, [&](const Touch& old) { return touch.time - old.time > TRAIL_SECONDS; });
    _trail.push_back(touch);
    const double pull = _gestureStartY - touch.locationIn(*this).y;
    // Once past the threshold the gesture stays a drag, even if the finger returns to where it
    // began.
    if (_gesture != Gesture::DRAG && std::abs(pull) > Theme::scaled(DRAG_THRESHOLD)) {
        _gesture = Gesture::DRAG;
        DisplayEngine::current().captureTouch(*_window);
    }
    if (_gesture == Gesture::DRAG)
        scrollToPosition(_gestureStartPosition + pull);
}

void Scroller::endGesture(const Touch& touch) {
    const Gesture gesture = std::exchange(_gesture, Gesture::NONE);
    const Touch& earlier = _trail.front();
    if (gesture == Gesture::TAP) {
        tapped(touch.locationIn(*_content));
    } else if (gesture == Gesture::DRAG && touch.time > earlier.time &&
               touch.position.y != earlier.position.y) {
        const double speed =
            (earlier.locationIn(*this).y - touch.locationIn(*this).y) / (touch.time - earlier.time);
        // The distance is chosen so that the glide sets off at the finger's speed: 1200 pixels a
        // second gives 360 in 0.9 seconds, an average of 400 and a launch at three times that. The
        // test for a changed y above guards the division by reach below.
        const double reach = speed * COAST_SECONDS / LAUNCH_RATIO;
        // A throw that the end of the content cuts short keeps its speed and takes less time.
        const double goal = std::clamp(_position + reach, 0.0, maxVerticalScrollPosition());
        // If only 120 of those 360 pixels remain, the glide takes 0.3 seconds and its average is
        // still 400.
        scrollToPosition(goal, COAST_SECONDS * (goal - _position) / reach);
    }
}

} // namespace platform
