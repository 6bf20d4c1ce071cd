/*
 * Checks the local game history with its statistics, and the saved game that belongs to one app
 * version. Results go in through addScore and come out through stats, which sorts the scores and
 * works out the percentages. Some tests write the history file themselves to see how damaged or
 * oversized content is handled. Others block the storage to show that memory stays ahead of the
 * disk until a retry succeeds.
 */
#include "card_games/client_core/managers/SinglePlayerManager.h"

#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/engine/LogEntry.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "platform/codecs/Amf3.h"
#include "support/Expect.h"
#include "support/TestApp.h"

namespace qrn::card_games::client_core {
namespace {

using platform::Value;

class SinglePlayerManagerTest : public testing::Test {
protected:
    SinglePlayerManagerTest() { app.startManagers(); }

    static SinglePlayerManager& manager() { return SinglePlayerManager::instance(); }
    // The version is part of the path, which is what lets start-up tell its own save from those of
    // other versions.
    static std::string savedGameFile() { return "savedata/" + Bootstrap::appVersion() + "/saved_game.txt"; }

    // Records a game with Ann as the only player and as the local one, so the rank alone decides
    // whether it was won.
    static void addGame(int myRank, int myPoints) {
        manager().addScore({.result{{{"Ann", myRank, myPoints}}, "Ann"}});
    }

    support::TestApp app;
};

TEST_F(SinglePlayerManagerTest, OrdersAGamesScoresAsNumbers) {
    // Compared as text, 101 would come before 12. The name "007" looks like a number but has to
    // stay a text.
    manager().addScore({.result{{{"a", 4, 101}, {"b", 3, 30}, {"007", 1, -5}, {"d", 2, 12}}, "b"}});
    const std::vector<StatsRecord::Score> expected{
        {false, "007", -5, 1}, {false, "d", 12, 2}, {true, "b", 30, 3}, {false, "a", 101, 4}};
    EXPECT_EQ(manager().stats().results.at(0).scores, expected);
}

TEST_F(SinglePlayerManagerTest, KeepsFiftyOneGamesAndShowsTheNewestFifty) {
    addGame(1, 0);
    addGame(1, 1);
    // Together with the two wins above this makes 52 games, with points 0 to 51. The oldest, a
    // win, drops out of the history.
    for (int game = 2; game < 52; ++game)
        addGame(2, game);

    const StatsRecord stats = manager().stats();
    ASSERT_EQ(stats.results.size(), 50U);
    // The newest game comes first, so the list runs from 51 points down to 2; the game with 1
    // point is kept but not shown.
    EXPECT_EQ(stats.results.front().scores[0].points, 51);
    EXPECT_EQ(stats.results.back().scores[0].points, 2);
    // The percentages cover all 51 kept games, not the 50 shown: one win gives 100 / 51 and fifty
    // losses give 5000 / 51.
    EXPECT_DOUBLE_EQ(stats.winningPercent, 100.0 / 51);
    EXPECT_DOUBLE_EQ(stats.losingPercent, 5000.0 / 51);
    EXPECT_FALSE(stats.rank);

    manager().clearStats();
    EXPECT_TRUE(manager().stats().results.empty());
}

TEST_F(SinglePlayerManagerTest, AMissingOrDamagedHistoryIsEmptyAndBadElementsAreSkipped) {
    // Without any games the percentage must be 0 and not the result of a division by zero.
    EXPECT_EQ(manager().stats().losingPercent, 0);
    app.storage().write("hearts_local_history.amf", "\x09\x7f");
    EXPECT_TRUE(manager().stats().results.empty());

    const GameResult withoutMe{{{"Bob", 1, 3}}, "Ann"};
    app.storage().write("hearts_local_history.amf",
                        platform::amf3::encode(Value::List{nullptr, "junk", withoutMe.toValue()}));
    // Adding a game to this file must keep the readable element. The null and the text are
    // skipped, leaving Bob's game and the new one.
    addGame(1, 0);
    EXPECT_EQ(manager().stats().results.size(), 2U);
    // Bob's game lacks the local player but still counts as a game, so one win in two makes 50
    // percent.
    EXPECT_EQ(manager().stats().winningPercent, 50);
}

TEST_F(SinglePlayerManagerTest, NoNameChangeTouchesTheSavedGame) {
    SettingsManager::update(setting::NAME, "Ann");
    app.storage().write(savedGameFile(), "text");
    // The empty name is included because clearing the name is a change as well.
    for (const char* name : {"Anne", "", "Bo"})
        SettingsManager::update(setting::NAME, name);
    app.restart();
    EXPECT_EQ(manager().loadSavedGame(), "text");
}

TEST_F(SinglePlayerManagerTest, StartUpDeletesTheSavesOfOtherVersions) {
    app.storage().write(savedGameFile(), "text");
    app.storage().write("savedata/0.0.1/saved_game.txt", "old");
    app.stop();
    app.startManagers();
    EXPECT_FALSE(app.storage().exists("savedata/0.0.1"));
    EXPECT_TRUE(manager().savedGameExists());
}

TEST_F(SinglePlayerManagerTest, AHistoryThatCannotBeWrittenCountsAndReachesTheDiskOnceItCan) {
    app.storage().block();
    addGame(1, 0);
    addGame(2, 5);
    // Both games count at once, although neither has reached the disk.
    EXPECT_EQ(manager().stats().results.size(), 2U);
    app.advance(5000);
    app.storage().unblock();
    app.advance(PendingWrites::RETRY_INTERVAL);
    EXPECT_EQ(platform::amf3::decode(app.storage().read("hearts_local_history.amf")).asList().size(), 2U);

    addGame(1, 9);
    app.storage().block();
    // This game comes after the block and the app stops before a retry can succeed, so the file
    // ends with three games and not four.
    addGame(1, 10);
    app.stop();
    app.storage().unblock();
    EXPECT_EQ(platform::amf3::decode(app.storage().read("hearts_local_history.amf")).asList().size(), 3U);
    // One message is expected for each of the two blocked periods, however many writes failed in
    // them.
    EXPECT_EQ(app.traceLog().count("Caught exception while writing"), 2);
}

TEST_F(SinglePlayerManagerTest, AHistoryLargerThanItCanBeIsSetAside) {
    app.storage().write(
        "hearts_local_history.amf",
        platform::amf3::encode(Value::List{std::string(SinglePlayerManager::MAX_HISTORY_SIZE, 'x')}));
    addGame(1, 0);
    // The oversized file is moved away and a new history begins with the game just added.
    EXPECT_EQ(manager().stats().results.size(), 1U);
    EXPECT_TRUE(app.storage().exists("hearts_local_history.amf.damaged"));
}

} // namespace
} // namespace qrn::card_games::client_core
