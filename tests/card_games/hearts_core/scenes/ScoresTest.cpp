/*
 * Drives the statistics screen through taps, with online games stored through the test server and
 * local ones through the single-player manager. The tests switch between the multiplayer,
 * singleplayer and leaderboard tabs and read back the percentages, the table rows and the alerts.
 * Online results have to be added before the tab that shows them is opened, or the tab must be
 * selected again, as the leaderboard test does.
 */
#include "MenusTest.h"
#include "card_games/client_core/engine/LogEntry.h"
#include "card_games/client_core/widgets/ScaledTable.h"

namespace qrn::card_games::hearts_core {
namespace {

using client_core::ScaledTable;

class ScoresTest : public MenusTest {
protected:
    ScoresTest() { startAs("Ann"); }

    void selectTab(const std::string& name) {
        app.tapPicture("scores_scene/tab_" + name);
        // The wait lets the tab change and a server answer finish. A test that wants the answer to
        // come late taps the picture itself and skips this helper.
        app.advance(600);
    }

    void clearScores() {
        app.tapPicture("scores_scene/clear_scores");
        app.settle();
    }

    // Reads the first visible table. at() throws if none is shown, so a missing table fails the
    // test instead of reading out of bounds.
    std::vector<client_core::TableRow> rows() const { return app.visible<ScaledTable>().at(0)->body(); }

    static void addLocalWin() {
        client_core::LogEntry entry;
        entry.result = {.ranking = {{"SallyBot", 2, 101}, {"Ann", 1, 7}}, .me = "Ann"};
        client_core::SinglePlayerManager::instance().addScore(entry);
    }
};

TEST_F(ScoresTest, ShowsAndClearsEachKindOfStatistics) {
    server.addResult({{"Bob", 5}, {"Cid", 20}, {"Ann", 30}, {"Dot", 104}});
    server.addResult({{"Ann", 0}, {"Bob", 26}, {"Cid", 52}, {"Dot", 104}});
    server.addResult({{"Ann", 9}, {"Bob", 26}, {"Cid", 52}, {"Dot", 104}});
    addLocalWin();

    player.open("Scores");
    // Ann comes third in the first game and wins the other two: 2 of 3 is 67%, 1 of 3 is 33%.
    EXPECT_TRUE(app.showsText("67%") && app.showsText("33%"));
    EXPECT_FALSE(app.showsText("Loading..."));
    ASSERT_EQ(rows().size(), 3U);
    // The game added first stands in the last row. Ann's own 30 points lead that row although she
    // came third, and Bob, the winner, follows.
    EXPECT_EQ(rows()[2][0].textLeft + rows()[2][0].textRight + rows()[2][1].textLeft, "Ann30Bob");
    clearScores();
    EXPECT_TRUE(rows().empty());

    selectTab("singleplayer");
    EXPECT_TRUE(app.showsText("100%"));
    EXPECT_FALSE(app.picture("scores_scene/rank"));
    clearScores();
    EXPECT_TRUE(rows().empty());
}

TEST_F(ScoresTest, ALateAnswerLeavesTheOtherTabAlone) {
    addLocalWin();
    player.open("Scores");
    selectTab("singleplayer");
    // No time passes between this tap and the return to singleplayer, so the multiplayer answer is
    // still on its way when its tab is left. The local 100% must survive it.
    app.tapPicture("scores_scene/tab_multiplayer");
    selectTab("singleplayer");
    EXPECT_TRUE(app.showsText("100%"));
}

TEST_F(ScoresTest, TheLeaderboardFindsThePlayerOnceHeIsRanked) {
    const auto playWith = [this](const std::string& last, int table) {
        const std::string number = std::to_string(table);
        for (int game = 0; game < 5; ++game)
            server.addResult({{"Top" + number, 0}, {"Mid" + number, 20}, {"Low" + number, 40}, {last, 100}});
    };
    // Four tables of four different names, five games each, give 16 ranked players while Ann has
    // none.
    for (int number = 0; number < 4; ++number)
        playWith("End" + std::to_string(number), number);
    player.open("Scores");
    selectTab("leaderboard");
    EXPECT_TRUE(app.showsText("You are currently unranked.\nYou will be ranked once you play 5 games."));
    EXPECT_EQ(app.visible<ScaledTable>().size(), 1U);
    EXPECT_EQ(app.visible<ScaledTable>()[0]->verticalScrollPosition(), 0);

    playWith("Ann", 4);
    selectTab("multiplayer");
    selectTab("leaderboard");
    const auto tables = app.visible<ScaledTable>();
    ASSERT_EQ(tables.size(), 2U);
    // The 16 from before plus Top4, Mid4, Low4 and Ann make 20.
    EXPECT_EQ(tables[0]->body().size(), 20U);
    // Ann lost her five games with 100 points and so stands near the bottom. The list must have
    // scrolled down to her.
    EXPECT_GT(tables[0]->verticalScrollPosition(), 0.75 * tables[0]->maxVerticalScrollPosition());
    for (const auto& row : tables[1]->body())
        EXPECT_EQ(row[1].bold, row[1].text == "Ann");
}

TEST_F(ScoresTest, TheLeaderboardMakesOneAccountForAPlayerWhomTheServerHasNotMet) {
    using client_core::SettingsManager;
    server.stop();
    // Without a token the app has no account to refer to, and with the server down it can't get
    // one when the screen opens.
    SettingsManager::update(client_core::setting::TOKEN, nullptr);
    SettingsManager::update(client_core::setting::NAME, "Offline");
    player.open("Scores");

    server.start();
    selectTab("leaderboard");
    EXPECT_EQ(storedName(), "Offline");
    // The screen needs an account more than once here, yet one new row must be all that is left in
    // the table.
    EXPECT_EQ(server.query("SELECT count(*) FROM accounts WHERE name != 'Ann'"), "1");
    EXPECT_EQ(app.visible<ScaledTable>().size(), 1U) << "he is told that he is unranked";
}

TEST_F(ScoresTest, StaysEmptyWithTheServerDown) {
    server.stop();
    player.open("Scores");
    EXPECT_TRUE(app.showsText("0%"));
    EXPECT_FALSE(app.showsText("Loading..."));
    // The second round shows that a failed attempt leaves the button working and the alert able to
    // return.
    for (int attempt = 0; attempt < 2; ++attempt) {
        clearScores();
        EXPECT_EQ(app.alertTitle(), "We're sorry :-(");
        app.tapAlertButton("Continue");
    }
}

} // namespace

} // namespace qrn::card_games::hearts_core
