/*
 * Follows a player from the main menu into games, news, scores and the support link, and back
 * again. The shared fixture pairs the app with a local server. Stopping that server opens the
 * offline paths, while restarting or deactivating the app shows what is kept. The dealt cards
 * serve as a game's fingerprint: equal cards mean that the same game went on.
 */
#include "MenusTest.h"
#include "card_games/client_core/Bootstrap.h"
#include "platform/controls/ScrollText.h"
#include "platform/display/DisplayEngine.h"

namespace qrn::card_games::hearts_core {
namespace {

using MainMenuTest = MenusTest;

TEST_F(MainMenuTest, AFirstStartTakesTheServersNameAndPlaysAtOnce) {
    app.start();
    EXPECT_EQ(app.sceneName(), "MainMenu");
    EXPECT_NE(storedName(), "");
    EXPECT_TRUE(app.showsText(storedName()));
    EXPECT_TRUE(app.showsText("Version: 1.0.0"));
    player.tapMultiplayer();
    app.waitForScene("Play-MultiPlayer");
}

TEST_F(MainMenuTest, AFirstStartWithoutTheServerAsksForANameAndPlaysAlone) {
    // The server has to be gone before the first start, or it would hand out a name and the
    // question would not come.
    server.stop();
    app.start();
    player.tapSinglePlayer();
    app.waitForScene("PickName");
    player.saveName("Ann");
    EXPECT_EQ(app.alertTitle(), "Name Change Failure");
    app.tapAlertButton("Continue");
    app.waitForScene("Play-SinglePlayer");

    player.backToMainMenu();
    EXPECT_TRUE(app.showsText("Ann"));
    // The name kept after the failure is enough to play alone, but a game with others asks again.
    player.tapMultiplayer();
    EXPECT_EQ(app.sceneName(), "PickName");
}

TEST_F(MainMenuTest, OffersToContinueASavedGame) {
    startAs("Ann");
    const auto cards = beginSinglePlayerGame();
    app.restart();

    player.tapSinglePlayer();
    EXPECT_EQ(app.alertTitle(), "Continue game?");
    app.tapAlertButton("Continue Game");
    EXPECT_EQ(cardsAtPrompt(), cards);

    player.backToMainMenu();
    player.tapSinglePlayer();
    app.tapAlertButton("New Game");
    EXPECT_NE(cardsAtPrompt(), cards);
    EXPECT_EQ(app.traceLog().count("category=PlayScene, action=SinglePlayerStart"), 1);
}

TEST_F(MainMenuTest, ResumesEitherKindOfGameOnlyAfterTheBackground) {
    startAs("Ann");
    // Pointers to the two tap methods let one body cover both kinds of game.
    for (const auto tap : {&support::MenuPlayer::tapSinglePlayer, &support::MenuPlayer::tapMultiplayer}) {
        (player.*tap)();
        const auto cards = cardsAtPrompt();
        const std::string game = app.sceneName();
        app.host().deactivate();
        EXPECT_EQ(app.sceneName(), "MainMenu");
        app.host().activate();
        app.waitForScene(game);
        EXPECT_EQ(cardsAtPrompt(), cards);

        // This time the player has left the game on purpose, so coming back from the background
        // must not reopen it. The second that passes gives a mistaken return time to show.
        player.backToMainMenu();
        app.host().deactivate();
        app.host().activate();
        app.advance(1000);
        EXPECT_EQ(app.sceneName(), "MainMenu");
    }
}

TEST_F(MainMenuTest, TheNewsBadgeShowsUntilTheNewsIsRead) {
    // Opening the news is also what clears the badge, so a call matters even where its text is
    // dropped.
    const auto newsText = [this] {
        player.open("News");
        std::string text = app.visible<platform::ScrollText>().at(0)->plainText();
        player.backToMainMenu();
        return text;
    };
    startAs("Ann");
    EXPECT_TRUE(player.seesNewsBadge());
    newsText();
    EXPECT_FALSE(player.seesNewsBadge());

    server.addArticle("A <b>new</b> deck");
    // A failed load must not count as reading: after the restart the badge is there for the new
    // article.
    server.stop();
    EXPECT_EQ(newsText(), "Failed to load news from server; please try again later.");
    server.start();
    app.restart();
    EXPECT_TRUE(player.seesNewsBadge());
    EXPECT_NE(newsText().find("\nA new deck\n\n"), std::string::npos);
    EXPECT_FALSE(player.seesNewsBadge());
}

TEST_F(MainMenuTest, TenTapsOnTheLogoShowTheStatisticsAndTenMoreHideThem) {
    app.start();
    // The second round shows that the count starts afresh after the tenth tap, which has a sound
    // of its own.
    for (const bool shown : {true, false}) {
        app.host().audio().played.clear();
        for (int tap = 0; tap < 10; ++tap)
            app.tapPicture("shared/logo");
        std::vector<std::string> sounds(9, "dealCard");
        sounds.emplace_back("gunShot");
        EXPECT_EQ(app.host().audio().playedNames(), sounds);
        EXPECT_EQ(client_core::Bootstrap::displayEngine().showsStats(), shown);
    }
}

TEST_F(MainMenuTest, TheSupportLinkDescribesTheDeviceButHoldsNoToken) {
    app.config().helpDeskUrl = "https://help.test";
    startAs("Ann");
    player.open("Info");
    const auto text = app.visible<platform::ScrollText>().at(0);
    // The link's place depends on the layout, so the loop probes downwards in steps of 5 until a
    // tap has opened something. Links are looked up in the text's own coordinates, but taps need
    // global ones.
    for (platform::Point at{100, 0}; at.y < text->height() && app.host().openedLinks().empty(); at.y += 5)
        if (!text->linkAt(at).empty())
            app.host().tap(text->localToGlobal(at));

    const std::string link = app.host().openedLinks().at(0);
    // Decoded, the description ends in lines for player, version and make. The comparison stops
    // there because the values that follow depend on the device.
    EXPECT_TRUE(link.starts_with(
        "https://help.test/anonymous_requests/new?ticket[subject]=Help%20me%20with%20Tarnvale"
        "&ticket[description]=%0A%0A%0A%0A%0A---Please%20don%27t%20delete%20below%20this%20line---"
        "%0Aplayer%3A%20Ann%0Aversion%3A%201.0.0%0Amake%3A%20"))
        << link;
    // An empty token would be found at position 0 and fail here, so this also proves that one is
    // stored.
    EXPECT_EQ(link.find(client_core::SettingsManager::fetch(client_core::setting::TOKEN)), std::string::npos);
}

TEST_F(MainMenuTest, AnyScreenMayBeLeftWhileItsRequestIsUnderWay) {
    startAs("Ann");
    for (const char* scene : {"News", "Scores"}) {
        // Leaving after 0 to 5 turns of the loop meets the request at different stages. There is
        // no expectation of its own here; the way back to the menu has to work each time.
        for (int turns = 0; turns < 6; ++turns) {
            player.tapToOpen(scene);
            for (int turn = 0; turn < turns; ++turn)
                app.turn();
            player.backToMainMenu();
        }
    }
}

} // namespace

} // namespace qrn::card_games::hearts_core
