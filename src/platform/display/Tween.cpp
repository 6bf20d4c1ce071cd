/*
 * Carries a set of tracks from start to end values as a clock feeds in seconds. animate() only
 * records tracks; the first advance past the delay reads their start values, later ones
 * interpolate, and finish() sets the end values and calls back. The target is looked up anew
 * before its getters and setters run, so a tween whose target has gone merely uses up its time.
 */
#include "platform/display/Tween.h"

#include "platform/display/DisplayObject.h"

#include <array>
#include <utility>

namespace platform {

namespace {

// Frame times that add up to a tween's duration must end it, whatever their rounding errors.
constexpr double TIME_TOLERANCE = 1e-9;

struct Accessor {
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

// In the order of Tween::Property.
constexpr std::array<Accessor, 6> ACCESSORS{{
    {&DisplayObject::x, &DisplayObject::setX},
    {&DisplayObject::y, &DisplayObject::setY},
    {&DisplayObject::scaleX, &DisplayObject::setScaleX},
    {&DisplayObject::scaleY, &DisplayObject::setScaleY},
    {&DisplayObject::rotation, &DisplayObject::setRotation},
    {&DisplayObject::alpha, &DisplayObject::setAlpha},
}};

// The curves map 0 to 0 and 1 to 1. At half time, EASE_IN has covered 0.125 of the way and
// EASE_OUT 0.875.
double eased(Easing easing, double ratio) {
    switch (easing) {
    case Easing::EASE_IN:
        return std::pow(ratio, 3);
    case Easing::EASE_OUT:
        return 1 - std::pow(1 - ratio, 3);
    case Easing::LINEAR:
        break;
    }
    return ratio;
}

} // namespace

Tween::Tween(DisplayObject& target, double seconds, Easing easing)
    : _findTarget(target.weakly([&target](DisplayObject*& found) { found = &target; })),
      _duration(seconds),
      _easing(easing) {}

DisplayObject* Tween::target() const {
    // Stays null unless the stored function still reaches the target and fills it in.
    DisplayObject* found = nullptr;
    _findTarget(found);
    return found;
}

Tween& Tween::animate(Property property, double endValue) {
    // The enumerator's value is the index, so a new property needs its accessor at the same
    // position.
    const Accessor accessor = ACCESSORS[static_cast<std::size_t>(property)];
    // The lambdas keep a plain pointer; start() and apply() check target() before they call them.
    _tracks.push_back(
        {.startValue = [object = target(), accessor] { return (object->*accessor.get)(); },
         .setter = [object = target(), accessor](double value) { (object->*accessor.set)(value); },
         .to = endValue});
    return *this;
}

Tween& Tween::animate(double startValue, double endValue, std::function<void(double)> setter) {
    _tracks.push_back(
        {.startValue = [startValue] { return startValue; }, .setter = std::move(setter), .to = endValue});
    return *this;
}

Tween& Tween::setDelay(double seconds) {
    // A delay of 0.5 starts the clock at -0.5. This replaces the time run so far, so it belongs
    // before the first advance.
    _time = -seconds;
    return *this;
}

Tween& Tween::setRepeatCount(int count) {
    _repeatCount = count;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

void Tween::advanceTime(double seconds) {
    _time += seconds;
    if (_finished || _time < 0)
        return;
    if (!_started)
        start();
    // One long step may span several runs. With a duration of 0.25, a count of 3 and a time of
    // 0.55, two rounds leave 0.05 and a count of 1, and the tween is drawn at ratio 0.2.
    while (_time + TIME_TOLERANCE >= _duration) {
        // Stopping at 1 keeps the countdown from reaching 0, which means FOREVER. A duration of
        // zero has to end here too, since subtracting it would never leave the loop.
        if (_repeatCount == 1 || _duration <= 0 || target() == nullptr) {
            finish();
            return;
        }
        // The tolerance can let a run end slightly early, which would leave a tiny negative time.
        _time = std::max(0.0, _time - _duration);
        if (_repeatCount != FOREVER)
            --_repeatCount;
    }
    apply(eased(_easing, _time / _duration));
}

void Tween::start() {
    _started = true;
    if (target() != nullptr)
        for (Track& track : _tracks)
            track.from = track.startValue();
}

void Tween::apply(double progress) {
    // The target is checked again for each track, because a setter may itself dispose of it.
    for (const Track& track : _tracks)
        if (target() != nullptr)
            track.setter(std::lerp(track.from, track.to, progress));
}

void Tween::finish() {
    apply(1);
    // Set before the callback, which therefore sees a finished tween and cannot make it finish
    // twice by advancing it.
    _finished = true;
    // Dropping the callback also frees whatever it has captured, which may well own this tween.
    const std::function<void()> once = std::exchange(_onComplete, nullptr);
    if (DisplayObject* object = target(); object != nullptr && once) {
        // Keeps a shared target alive until the callback returns, even if the callback drops its
        // last other owner.
        const auto held = object->weak_from_this().lock();
        once();
    }
}

} // namespace platform
