/*
 * Checks, on the time of a test loop, how TickClock counts ticks of 100 ms and rings its alarm.
 */
#include "server/games/TickClock.h"

#include "support/TestLoop.h"

#include <gtest/gtest.h>

#include <vector>

TEST(TickClock, SavesTicksUpButNotThoseOfAStall) {
    support::TestLoop test;
    server::TickClock clock(100);
    clock.wakeAfter(10, [] {});
    test.advance(350);
    EXPECT_EQ(clock.takeTicks(), 3);

    clock.wakeAfter(7, [] {});
    // This makes 597 whole ticks, but only the 7 up to the alarm are given out. The rest are
    // dropped, so the next take gives 0.
    test.advance(59'700);
    EXPECT_EQ(clock.takeTicks(), 7);
    EXPECT_EQ(clock.takeTicks(), 0);
}

// A later alarm leaves the loop's timer where it was, and an earlier one moves it.
TEST(TickClock, RingsOnceAtTheLastAlarmThatWasSet) {
    support::TestLoop test;
    server::TickClock clock(100);
    std::vector<double> rings;
    const auto ring = [&] { rings.push_back(test.now()); };

    clock.wakeAfter(5, ring);
    clock.wakeAfter(8, ring);
    test.advance(1000);
    EXPECT_EQ(rings, std::vector<double>{800});

    EXPECT_EQ(clock.takeTicks(), 8);
    clock.wakeAfter(9, ring);
    // Ticks count from 1000 now, when the last were taken, so this rings at 1200 and the alarm at
    // 9 no longer does.
    clock.wakeAfter(2, ring);
    test.advance(1000);
    EXPECT_EQ(rings, (std::vector<double>{800, 1200}));

    clock.takeTicks();
    clock.wakeAfter(3, ring);
    clock.stop();
    test.advance(1000);
    EXPECT_EQ(rings.size(), 2);
}
