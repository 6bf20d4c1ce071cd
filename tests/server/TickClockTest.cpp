#include "server/games/TickClock.h"

#include "support/TestLoop.h"

#include <gtest/gtest.h>

TEST(TickClock, SavesTicksUpButNotThoseOfAStall) {
    support::ManualClock time;
    const platform::EventLoop loop(time);
    server::TickClock clock(100);
    clock.wakeAfter(10, [] {});
    time.set(350);
    EXPECT_EQ(clock.takeTicks(), 3);

    clock.wakeAfter(7, [] {});
    EXPECT_EQ(loop.nextDueTime(), 1000);
    time.set(60'050);
    EXPECT_EQ(clock.takeTicks(), 7);

    clock.wakeAfter(10, [] {});
    EXPECT_EQ(loop.nextDueTime(), 61'000);
}
