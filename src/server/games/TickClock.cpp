#include "server/games/TickClock.h"

#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Numbers.h"

#include <algorithm>

namespace server {

using platform::EventLoop;

namespace {

// An alarm that comes on the dot must find its tick, however the sums were rounded.
constexpr double ROUNDING_MS = 0.001;

} // namespace

TickClock::TickClock(double tickMs) : _tickMs(tickMs), _lastTickTime(EventLoop::current().clock().now()) {}

void TickClock::wakeAfter(int ticks, std::function<void()> alarm) {
    EventLoop& loop = EventLoop::current();
    _ticksToAlarm = ticks;
    _alarm = loop.schedule(_lastTickTime + ticks * _tickMs - loop.clock().now(), std::move(alarm));
}

int TickClock::takeTicks() {
    const double now = EventLoop::current().clock().now();
    const int passed = platform::truncateToInt((now - _lastTickTime + ROUNDING_MS) / _tickMs);
    _lastTickTime += passed * _tickMs;
    return std::min(passed, _ticksToAlarm);
}

} // namespace server
