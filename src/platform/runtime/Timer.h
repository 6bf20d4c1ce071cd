#pragma once

#include "platform/runtime/Subscription.h"

namespace platform {

// Calls back after a delay, once or repeatedly, on the thread's event loop. It is a member of its owner and
// stops when it is destroyed. The callback may stop, restart or destroy its timer.
class Timer {
public:
    static constexpr int ENDLESS = 0;

    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Replaces whatever the timer was doing.
    void start(double delayMs, int repeatCount, std::function<void()> callback);
    void stop();
    bool running() const { return static_cast<bool>(_pending); }

private:
    void scheduleTick();
    void tick();

    std::function<void()> _callback;
    Subscription _pending;
    double _delayMs = 0;
    double _dueTime = 0;
    int _ticksLeft = 0;
};

} // namespace platform
