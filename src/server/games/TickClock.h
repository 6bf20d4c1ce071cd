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
    void stop();

    // The ticks that have passed since the last call, but none beyond the alarm: when the server stalls, the
    // time that it loses is not taken from the players.
    int takeTicks();

private:
    void setTimer(double at);
    void ring();

    double _tickMs;
    double _lastTickTime;
    int _ticksToAlarm = 0;
    double _alarmTime = 0;
    std::function<void()> _alarm;
    // The event loop's timer, which may come before the alarm. Nearly every move puts the alarm later, since
    // the next player has his whole time, and the timer then stays where it is.
    platform::Subscription _timer;
    double _timerTime = 0;
    bool _isTimerSet = false;
};

} // namespace server
