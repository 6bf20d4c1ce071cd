/*
 * Plays sounds through the app and inspects what the host's audio has recorded, once for the
 * volume and once for the number of sounds accepted. Both need a started app, since sounds are
 * refused while it is in the background.
 */
#include "card_games/client_core/managers/SoundManager.h"

#include "card_games/client_core/managers/SoundNames.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace qrn::card_games::client_core {
namespace {

TEST(SoundManager, PlaysAtTheActiveVolume) {
    support::TestApp app;
    app.start();
    SoundManager& sounds = SoundManager::instance();
    const auto volumeOfNext = [&] {
        sounds.playSound(sound::PLAY_CARD);
        return app.host().audio().played.back().volume;
    };

    EXPECT_EQ(volumeOfNext(), 1);
    sounds.toggleMute();
    // Changing the volume while muted must not be heard yet, but has to be remembered: the next
    // sound plays at 0 and, once unmuted, at 0.3.
    sounds.setSoundVolume(0.3, SoundManager::EFFECTS);
    EXPECT_EQ(volumeOfNext(), 0);
    sounds.toggleMute();
    EXPECT_EQ(volumeOfNext(), 0.3);
}

TEST(SoundManager, RefusesWhatItCannotPlayAndGetsItsChannelsBack) {
    support::TestApp app;
    app.start();
    const auto playedOf = [&](int requests, std::string_view name) {
        app.host().audio().played.clear();
        for (int i = 0; i < requests; ++i)
            SoundManager::instance().playSound(name);
        return app.host().audio().played.size();
    };

    EXPECT_EQ(playedOf(1, "unknown"), 0U);
    // Of 40 requests in a row 31 find a channel, and the other 9 are dropped without an error.
    EXPECT_EQ(playedOf(40, sound::GAME_OVER), 31U);
    app.advance(10'000);
    EXPECT_EQ(playedOf(40, sound::GAME_OVER), 31U);
    app.host().deactivate();
    EXPECT_EQ(playedOf(1, sound::GAME_OVER), 0U);
    app.host().activate();
    // No time has passed since the earlier 31 sounds began, so deactivation itself must have given
    // their channels back.
    EXPECT_EQ(playedOf(40, sound::GAME_OVER), 31U);
}

} // namespace

} // namespace qrn::card_games::client_core
