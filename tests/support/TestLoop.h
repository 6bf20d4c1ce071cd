#pragma once

#include "platform/runtime/EventLoop.h"

namespace support {

// A clock that stands still until it is set.
class ManualClock final : public platform::Clock {
public:
    // 2026-01-01 00:00 UTC
    static constexpr double START_EPOCH_SECONDS = 1'767'225'600;

    double now() const override { return _now; }
    double epochSeconds() const override;
    int timezoneOffset() const override { return -60; }

    void set(double now) { _now = now; }

private:
    double _now = 0;
};

// The event loop of a test, on a manual clock. It also seeds the shared random source. Declare it before
// anything that uses the loop.
//
// Loopback sockets deliver before the clock moves on, so both ends can run on this one loop.
class TestLoop {
public:
    using Condition = std::function<bool()>;

    TestLoop();

    platform::EventLoop& loop() { return _loop; }
    double now() const { return _clock.now(); }

    // One turn of the loop.
    void turn() { _loop.turn(); }

    // Turns until nothing is left to do at the present time.
    void settle();

    void advance(double ms);

    // Lets up to `maxMs` pass, and tells whether the condition came true.
    bool advanceUntil(const Condition& condition, double maxMs = 60'000);

    // Waits for another thread or process, in real time, while the clock stands still.
    bool waitFor(const Condition& condition, double maxRealMs = 30'000);

private:
    bool settleUntil(const Condition& condition);

    ManualClock _clock;
    platform::EventLoop _loop{_clock};
};

} // namespace support
