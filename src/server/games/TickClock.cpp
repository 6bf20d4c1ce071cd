#include "server/games/TickClock.h"

#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Numbers.h"

#include <algorithm>
#include <utility>

namespace server {

using platform::EventLoop;

namespace {

// An alarm that comes on the dot must find its tick, however the sums were rounded.
constexpr double ROUNDING_MS = 0.001;

} // namespace

TickClock::TickClock(double tickMs) : _tickMs(tickMs), _lastTickTime(EventLoop::current().clock().now()) {}

void TickClock::wakeAfter(int ticks, std::function<void()> alarm) {
    _ticksToAlarm = ticks;
    _alarmTime = _lastTickTime + ticks * _tickMs;
    _alarm = std::move(alarm);
    if (!_isTimerSet || _alarmTime < _timerTime)
        setTimer(_alarmTime);
}

void TickClock::stop() {
    _timer.cancel();
    _isTimerSet = false;
    _alarm = nullptr;
}

void TickClock::setTimer(double at) {
    EventLoop& loop = EventLoop::current();
    _timerTime = at;
    _isTimerSet = true;
    _timer = loop.schedule(at - loop.clock().now(), [this] { ring(); });
}

void TickClock::ring() {
    _isTimerSet = false;
    if (EventLoop::current().clock().now() + ROUNDING_MS < _alarmTime) {
        setTimer(_alarmTime);
        return;
    }
    // The alarm sets the next one, and may end the table.
    if (const std::function<void()> alarm = std::exchange(_alarm, nullptr))
        alarm();
}

int TickClock::takeTicks() {
    const double now = EventLoop::current().clock().now();
    const int passed = platform::truncateToInt((now - _lastTickTime + ROUNDING_MS) / _tickMs);
    _lastTickTime += passed * _tickMs;
    return std::min(passed, _ticksToAlarm);
}

} // namespace server
