/*
 * Checks the order of timers and posted calls, the handling of escaped errors, waking from another
 * thread and repeating timers. Most tests move the clock by hand, so that times can be compared
 * exactly. Only the thread test runs a real loop on the system clock.
 */
#include "platform/runtime/Error.h"
#include "platform/runtime/Timer.h"
#include "support/TestLoop.h"

#include <gtest/gtest.h>

#include <thread>

namespace platform {
namespace {

// Kept out of line so that it has a stack frame of its own, which the stack trace must name first.
[[gnu::noinline]] void failHere() {
    throw Error("broken", 7);
}

TEST(EventLoop, RunsTimersInOrderAndNeverInsideTheirOwnTurn) {
    support::TestLoop test;
    std::string calls;
    Subscriptions timers;
    timers += test.loop().schedule(
        20, [&] { calls += "late "; });
    timers += test.loop().schedule(
        0,
        [&] {
            calls += "first ";
            // Posted from inside a turn, so it waits for a later one and is missing after the
            // first turn.
            test.loop().post([&] { calls += "nested "; });
        });
    timers += test.loop().schedule(
        0, [&] { calls += "second "; });
    test.loop().schedule(0, [] { FAIL(); }).cancel();

    test.turn();
    EXPECT_EQ(calls, "first second ");
    // One millisecond short of the 20, to show that the timer does not fire early.
    test.advance(19);
    EXPECT_EQ(calls, "first second nested ");
    test.advance(1);
    EXPECT_EQ(calls, "first second nested late ");
}

TEST(EventLoop, HandsWhatEscapesToTheHandlerAndGoesOn) {
    support::TestLoop test;
    std::vector<UncaughtError> errors;
    const auto handler =
        test.loop().handleUncaughtErrors([&](const UncaughtError& error) { errors.push_back(error); });
    test.loop().post(failHere);
    // Throws a plain int, which has no message or number to read. It is still reported, as kind
    // OTHER, and the first error did not keep this call from running.
    test.loop().poster()([] { throw 5; });
    test.settle();

    ASSERT_EQ(errors.size(), 2U);
    EXPECT_EQ(errors[0].id, 7);
    EXPECT_EQ(errors[0].message, "broken");
    EXPECT_TRUE(errors[0].stackTrace.starts_with("at platform::failHere (EventLoopTest.cpp:"))
        << errors[0].stackTrace;
    EXPECT_EQ(errors[1].kind, UncaughtError::Kind::OTHER);
}

TEST(EventLoop, WakesForAnotherThread) {
    const SystemClock clock;
    EventLoop::Poster outlivesTheLoop;
    {
        EventLoop loop(clock);
        outlivesTheLoop = loop.poster();
        // Declared after the loop, so the thread is joined before the loop is destroyed.
        const std::jthread worker([&] { outlivesTheLoop([&] { loop.exit(3); }); });
        EXPECT_EQ(loop.run(), 3);
    }
    // The loop is gone by now. The poster must notice that and drop the call.
    outlivesTheLoop([] { FAIL(); });
}

TEST(Timer, RepeatsOnItsBeatUntilDoneOrDestroyed) {
    support::TestLoop test;
    std::vector<double> ticks;
    Timer thrice;
    thrice.start(333, 3, [&] { ticks.push_back(test.now()); });
    auto endless = std::make_unique<Timer>();
    endless->start(400, Timer::ENDLESS, [&] {
        // Destroys the timer from within its own callback, which still uses its captures on the
        // next line.
        endless.reset();
        ticks.push_back(test.now());
    });

    test.advance(5000);
    // The beats at 333, 666 and 999 are multiples of the interval without drift, and 400 appears
    // once because that timer ended itself.
    EXPECT_EQ(ticks, (std::vector<double>{333, 400, 666, 999}));
    EXPECT_FALSE(thrice.running());
}

} // namespace
} // namespace platform
