/*
 * Covers reading settings with defaults, announcing changes, and the way values travel from memory
 * to the settings file. Updates take effect in memory at once and are flushed by a timer or at
 * deactivation, so the tests move the clock and then compare the manager with the file. The token
 * is checked apart, as it must not appear in that file. Blocked storage and an oversized file show
 * what is kept when the disk fails.
 */
#include "card_games/client_core/managers/SettingsManager.h"

#include "support/Expect.h"
#include "support/TestApp.h"

namespace qrn::card_games::client_core {
namespace {

using platform::Value;

class SettingsManagerTest : public testing::Test {
protected:
    // Opens the store anew on each call, so a check sees what has been flushed and not what the
    // manager holds.
    platform::SharedObject onDisk() { return {platform::Directory(app.storage().path()), "settings"}; }

    support::TestApp app;
};

TEST_F(SettingsManagerTest, TheDefaultStandsInOnlyForWhatIsAbsentOrOfTheWrongType) {
    app.startManagers();
    SettingsManager::update("flag", false);
    SettingsManager::update(setting::DIFFICULTY, "hard");
    SettingsManager::update(setting::POINTS_TO_END, 50.9);
    // A stored false is a value and must win over the default true. Asked for as a number, the
    // same setting is of the wrong type and yields the default 4.
    EXPECT_EQ(SettingsManager::fetch("flag", true), false);
    EXPECT_EQ(SettingsManager::fetch("flag", 4), 4);
    EXPECT_EQ(SettingsManager::fetch(setting::DIFFICULTY), 3);
    // A number with a fraction is no type error for a whole-number setting: 50.9 is cut to 50, not
    // rounded to 51.
    EXPECT_EQ(SettingsManager::fetch(setting::POINTS_TO_END), 50);
    EXPECT_EQ(SettingsManager::fetch(setting::AVATAR), "default");
}

TEST_F(SettingsManagerTest, AnnouncesEveryUpdate) {
    app.startManagers();
    std::string heard;
    const auto listener =
        SettingsManager::instance().addEventListener(SettingsEvent::CHANGED, [&](SettingsEvent& event) {
            heard += event.data.name + ":" + event.data.previousValue.toText() + ">" +
                     event.data.value.toText() + " ";
        });
    SettingsManager::update(setting::NAME, "Ann");
    // Setting the same value again is announced too, so listeners must not take an event as proof
    // of a change.
    SettingsManager::update(setting::NAME, "Ann");
    EXPECT_EQ(heard, "name:null>Ann name:Ann>Ann ");
}

TEST_F(SettingsManagerTest, ReachesTheDiskEverySecondAndAtDeactivation) {
    app.startManagers();
    SettingsManager::update(setting::DIFFICULTY, 5);
    // The flush comes at 1000 ms: nothing is on disk after 999, and one more millisecond brings
    // the 5.
    app.advance(999);
    EXPECT_EQ(onDisk().get("difficulty"), Value());
    app.advance(1);
    EXPECT_EQ(onDisk().get("difficulty"), 5);

    SettingsManager::update(setting::DIFFICULTY, 6);
    app.host().deactivate();
    // A change made in the background stays in memory, even for five seconds, until the app is
    // active again and the next interval has passed.
    SettingsManager::update(setting::DIFFICULTY, 7);
    app.advance(5000);
    EXPECT_EQ(onDisk().get("difficulty"), 6);
    app.host().activate();
    app.advance(1000);
    EXPECT_EQ(onDisk().get("difficulty"), 7);
}

TEST_F(SettingsManagerTest, KeepsTheTokenOutOfTheSettingsFile) {
    auto earlierBuild = onDisk();
    earlierBuild.set("token", "old-secret");
    earlierBuild.flush();

    app.startManagers();
    EXPECT_EQ(SettingsManager::fetch(setting::TOKEN), "old-secret");
    SettingsManager::update(setting::TOKEN, "new-secret");
    app.stop();
    // The search text is part of both the old and the new token, so this also proves that the copy
    // left by the earlier build was removed.
    EXPECT_EQ(app.storage().read("settings.store").find("secret"), std::string::npos);

    app.startManagers();
    EXPECT_EQ(SettingsManager::fetch(setting::TOKEN), "new-secret");
}

TEST_F(SettingsManagerTest, WhatCannotBeWrittenStaysInMemoryAndReachesTheDiskOnceItCan) {
    app.startManagers();
    app.storage().block();
    SettingsManager::update(setting::DIFFICULTY, 5);
    SettingsManager::update(setting::TOKEN, "secret");
    app.advance(3000);
    app.host().deactivate();
    app.advance(3000);
    EXPECT_EQ(SettingsManager::fetch(setting::DIFFICULTY), 5);
    EXPECT_EQ(SettingsManager::fetch(setting::TOKEN), "secret");
    // Several flushes fail during these six seconds, but the message is expected once and not for
    // each attempt.
    EXPECT_EQ(app.traceLog().count("Keeping the settings in memory"), 1);

    app.storage().unblock();
    // The app is still in the background here, so a write that failed has to be repeated even
    // then, unlike a change first made there.
    app.advance(SettingsManager::FLUSH_INTERVAL);
    EXPECT_EQ(onDisk().get("difficulty"), 5);

    // Leaving cannot fail either.
    SettingsManager::update(setting::DIFFICULTY, 6);
    app.storage().block();
    app.stop();
    app.storage().unblock();
    app.startManagers();
    // The 6 was set while the last write was impossible, so it is lost and the 5 from the earlier
    // flush returns.
    EXPECT_EQ(SettingsManager::fetch(setting::DIFFICULTY), 5);
    EXPECT_EQ(SettingsManager::fetch(setting::TOKEN), "secret");
}

TEST_F(SettingsManagerTest, AStoreLargerThanSettingsCanBeIsSetAside) {
    auto tooLarge = onDisk();
    // The text alone is as long as the limit, and the name and framing around it push the file
    // past it.
    tooLarge.set("name", std::string(SettingsManager::MAX_STORE_SIZE, 'x'));
    tooLarge.flush();

    app.startManagers();
    EXPECT_EQ(SettingsManager::fetch(setting::NAME), "");
    EXPECT_TRUE(app.storage().exists("settings.store.damaged"));
    EXPECT_TRUE(app.traceLog().contains("Setting settings.store aside as settings.store.damaged"));
}

} // namespace

} // namespace qrn::card_games::client_core
