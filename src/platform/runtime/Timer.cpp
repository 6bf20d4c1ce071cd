#include "platform/runtime/Timer.h"

#include "platform/runtime/EventLoop.h"

namespace platform {

void Timer::start(double delayMs, int repeatCount, std::function<void()> callback) {
    _callback = std::move(callback);
    _delayMs = delayMs;
    _ticksLeft = repeatCount;
    _dueTime = EventLoop::current().clock().now();
    scheduleTick();
}

void Timer::stop() {
    _pending.cancel();
    _callback = nullptr;
}

void Timer::scheduleTick() {
    // Ticks keep their beat, but those that a stall swallowed are not made up for.
    EventLoop& loop = EventLoop::current();
    const double now = loop.clock().now();
    _dueTime = (_dueTime + _delayMs > now ? _dueTime : now) + _delayMs;
    _pending = loop.schedule(_dueTime - now, [this] { tick(); });
}

void Timer::tick() {
    const auto callback = _callback;
    if (_ticksLeft != ENDLESS && --_ticksLeft == 0)
        stop();
    else
        scheduleTick();
    callback();
}

} // namespace platform
