/*
 * Drives timers and a juggler by a simulated clock to pin down when callbacks run, when they are
 * released and when an added tween becomes active.
 */
#include "card_games/client_core/helpers/Timers.h"

#include "card_games/client_core/helpers/BetterJuggler.h"
#include "platform/display/Quad.h"
#include "support/Expect.h"
#include "support/TestLoop.h"

namespace qrn::card_games::client_core {
namespace {

TEST(Timers, RunWithoutBeingHeldAndLetGoOfTheirCallback) {
    support::TestLoop test;
    const auto calls = std::make_shared<int>(0);
    Timers::delayRepeat(
        100, [calls] { ++*calls; }, 3);
    Timers::delayOnce(0, [calls] { *calls += 10; });
    // Even a delay of 0 waits for the loop. Afterwards three repeats add 1 each and the single
    // call adds 10, giving 13.
    EXPECT_EQ(*calls, 0);
    test.advance(1000);
    EXPECT_EQ(*calls, 13);
    // Only the local pointer is left, so both finished timers have dropped their callbacks.
    EXPECT_EQ(calls.use_count(), 1);
}

TEST(Timers, StartOnceAndStopFromTheirOwnCallback) {
    support::TestLoop test;
    int calls = 0;
    std::shared_ptr<SuperTimer> timer;
    timer = Timers::delayRepeat(
        100,
        [&] {
            // The exchange empties the variable first, while the temporary keeps the timer alive
            // until stop() returns.
            std::exchange(timer, nullptr)->stop();
            ++calls;
        });
    // delayRepeat() hands back a timer that is already started, so another start() throws.
    EXPECT_EQ(support::errorOf([&] { timer->start(); }),
              "Super timers are so super they don't support multiple start()'s.");
    test.advance(1000);
    EXPECT_EQ(calls, 1);
}

TEST(BetterJuggler, RegistersOneTickLateSoThatAPurgeInTheSameTurnMissesIt) {
    support::TestLoop test;
    const auto juggler = std::make_shared<BetterJuggler>();
    const auto quad = std::make_shared<platform::Quad>(1, 1);
    const auto tween = std::make_shared<platform::Tween>(*quad, 1);
    tween->moveTo(10, 0);

    juggler->add(tween);
    // The tween is not registered until the next turn, so neither removal finds it and it still
    // starts afterwards.
    juggler->remove(tween);
    juggler->removeAll();
    EXPECT_FALSE(juggler->isAnimating());
    test.turn();
    EXPECT_TRUE(juggler->isAnimating());

    // One second is the tween's full length: it reaches its end and leaves the juggler in the same
    // step.
    juggler->advanceTime(1);
    EXPECT_EQ(quad->x(), 10);
    EXPECT_FALSE(juggler->isAnimating());
}

} // namespace

} // namespace qrn::card_games::client_core
