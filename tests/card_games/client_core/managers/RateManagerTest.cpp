/*
 * Plays through launches, games and days on a simulated iOS device and looks for the rating
 * prompt. The counts are collected in one run, the managers are stopped and started again, and a
 * last game then triggers the question, so the counts have to survive on disk.
 */
#include "card_games/client_core/managers/RateManager.h"

#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace qrn::card_games::client_core {
namespace {

struct Counts {
    int launches;
    int games;
    int days;
};

// Needs two launches, three games and four days. Whatever is counted lies a run back when it is asked.
struct RatingPlayer {
    RatingPlayer() {
        app.config().rateLaunchDelay = 2;
        app.config().rateGameDelay = 3;
        app.config().rateDayDelay = 4;
        app.startManagers();
    }

    bool isAskedAfter(Counts counts) {
        constexpr double DAY_MS = 24 * 60 * 60 * 1000;
        // Only a return from the background counts as a launch here: with {1, 3, 4} the managers
        // start twice as well, and still no prompt is expected.
        for (int launch = 0; launch < counts.launches; ++launch) {
            app.host().deactivate();
            app.host().activate();
        }
        // Starts at 1 because the event fired after the restart is the last of the games.
        for (int game = 1; game < counts.games; ++game)
            RateManager::instance().fireEvent();
        app.stop();
        // The extra second puts the clock just past the last full day.
        app.advance(counts.days * DAY_MS + 1000);
        app.startManagers();
        RateManager::instance().fireEvent();
        app.advance(500);
        return app.alertTitle() == "Rate Hearts";
    }

    support::TestApp app{{.device = platform::SimulatedDevice::IOS}};
};

TEST(RateManager, AsksOnlyWhenAllThreeThresholdsAreReached) {
    // Each of the first three players is new and falls short of one threshold by one.
    EXPECT_FALSE(RatingPlayer().isAskedAfter({1, 3, 4}));
    EXPECT_FALSE(RatingPlayer().isAskedAfter({2, 2, 4}));
    EXPECT_FALSE(RatingPlayer().isAskedAfter({2, 3, 3}));
    EXPECT_TRUE(RatingPlayer().isAskedAfter({2, 3, 4}));
}

TEST(RateManager, AsksAgainOnlyAfterNotNowAndTheWholeWait) {
    for (const std::string answer : {"Rate Now", "Not now", "Don't ask again"}) {
        RatingPlayer player;
        ASSERT_TRUE(player.isAskedAfter({2, 3, 4}));
        player.app.host().saveScreenshot("rating-prompt");
        player.app.tapAlertButton(answer);
        EXPECT_FALSE(player.isAskedAfter({1, 1, 1})) << answer;
        // Counting starts afresh at "Not now": {1, 1, 1} and {1, 2, 3} add up to two launches,
        // three games and four days, so the second call asks again.
        EXPECT_EQ(player.isAskedAfter({1, 2, 3}), answer == "Not now") << answer;
    }
}

} // namespace
} // namespace qrn::card_games::client_core
