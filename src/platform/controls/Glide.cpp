/*
 * Runs at most one tween at a time on the display engine's juggler and passes its values to the
 * setter. Only a weak reference is kept, so a tween that is gone counts as not running.
 */
#include "platform/controls/Glide.h"

#include "platform/display/DisplayEngine.h"

namespace platform {

void Glide::start(double from, double to, double seconds) {
    // Otherwise the old tween would go on writing to the same setter.
    stop();
    _goal = to;
    if (seconds <= 0 || from == to) {
        _setter(to);
        return;
    }
    const auto tween = std::make_shared<Tween>(_owner, seconds, Easing::EASE_OUT);
    tween->animate(from, to, _setter);
    DisplayEngine::current().juggler().add(tween);
    _tween = tween;
}

void Glide::stop() {
    if (const auto tween = _tween.lock())
        DisplayEngine::current().juggler().remove(tween);
    _tween.reset();
}

bool Glide::isRunning() const {
    const auto tween = _tween.lock();
    return tween && !tween->isFinished();
}

} // namespace platform
