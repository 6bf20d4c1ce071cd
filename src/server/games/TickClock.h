#pragma once

#include "platform/runtime/Subscription.h"

namespace server {

// The time of one game. A game spends nearly all of it waiting for somebody, so its ticks are saved up and
// handed over when that player acts or the next event is due. A table owns one.
class TickClock {
public:
    explicit TickClock(double tickMs);

    // Replaces the earlier alarm. The ticks count from the last one taken.
    void wakeAfter(int ticks, std::function<void()> alarm);
    void stop() { _alarm.cancel(); }

    // The ticks that have passed since the last call, but none beyond the alarm: when the server stalls, the
    // time that it loses is not taken from the players.
    int takeTicks();

private:
    double _tickMs;
    double _lastTickTime;
    int _ticksToAlarm = 0;
    platform::Subscription _alarm;
};

} // namespace server
