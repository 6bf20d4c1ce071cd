/*
 * Drives an event loop on a clock that moves only when a test asks for it. Each wait first turns
 * the loop until nothing is due. It then either jumps the clock to the next due time or, when
 * waiting for another thread or process, sleeps and tries again.
 */
#include "support/TestLoop.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Random.h"

#include <algorithm>
#include <cmath>

namespace support {
namespace {

constexpr int MAX_TURNS_WITHOUT_TIME = 1'000'000;
constexpr double POLL_INTERVAL_MS = 5;

bool never() {
    return false;
}

} // namespace

double ManualClock::epochSeconds() const {
    // Counts whole milliseconds: at 1500.7 ms the result is the start plus 1.5 seconds.
    return START_EPOCH_SECONDS + std::floor(_now) / 1000;
}

TestLoop::TestLoop() {
    // A fixed seed gives every test the same random sequence.
    platform::Random::shared().seed(1);
}

void TestLoop::settle() {
    settleUntil(never);
}

void TestLoop::advance(double ms) {
    advanceUntil(never, ms);
}

bool TestLoop::advanceUntil(const Condition& condition, double maxMs) {
    const double end = now() + maxMs;
    while (!settleUntil(condition)) {
        // Checked after settling, so work due exactly at `end` still runs.
        if (now() >= end)
            return false;
        // Jumps to the next due time, or to `end` if that is sooner or nothing is due. At 100 with
        // an end of 450 and a timer at 600, the clock goes to 450. The lower bound keeps it from
        // running backwards.
        _clock.set(std::clamp(_loop.nextDueTime().value_or(end), now(), end));
    }
    return true;
}

bool TestLoop::waitFor(const Condition& condition, double maxRealMs) {
    const platform::SystemClock realClock;
    const double end = realClock.now() + maxRealMs;
    while (!settleUntil(condition)) {
        if (realClock.now() >= end)
            return false;
        _loop.sleep(POLL_INTERVAL_MS);
    }
    return true;
}

bool TestLoop::settleUntil(const Condition& condition) {
    for (int turns = 0; !condition(); ++turns) {
        // The clock stands still in here, so tasks that keep scheduling more work for the present
        // would otherwise loop forever.
        if (turns == MAX_TURNS_WITHOUT_TIME)
            throw platform::Error("The event loop never comes to rest.");
        // An idle turn means rest only if the next task lies in the future; having none counts as
        // that, through `now() + 1`. The condition is asked again because this last turn may have
        // made it true.
        if (!_loop.turn() && _loop.nextDueTime().value_or(now() + 1) > now())
            return condition();
    }
    return true;
}

} // namespace support
