/*
 * Plays games from the menu to the result and interrupts them on the way by leaving, restarting,
 * resizing and damaging the save. The fixture's helpers combine a player who answers prompts with
 * conditions on what is visible, so a test can stop at an exact phase, disturb it and compare hand
 * and trick with what they were before. One test plays against a server instead, and a last one
 * mixes random taps and interruptions. The settings have to be written before the player sits
 * down, because the game takes them up when it begins.
 */
#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/managers/DeckManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/managers/SceneManager.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/client_core/managers/SinglePlayerManager.h"
#include "card_games/client_core/widgets/Card.h"
#include "card_games/hearts_core/scenes/LoadPlay.h"
#include "card_games/hearts_core/widgets/Choices.h"
#include "platform/display/Button.h"
#include "platform/runtime/Random.h"
#include "support/TablePlayer.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qrn::card_games::hearts_core {
namespace {

using namespace client_core;
using support::TablePlayer;
using Prompt = TablePlayer::Prompt;

// Single-player games through the real screens, the real rules and nothing but taps.
struct WholeGame : testing::Test {
    WholeGame() { app.start(); }

    void begin(int pointsToEnd) {
        SettingsManager::update(setting::POINTS_TO_END, pointsToEnd);
        SettingsManager::update(setting::DIFFICULTY, 1);
        player.sitDown();
    }
    void playUntil(Prompt prompt) {
        player.playUntil([&] { return player.prompt() == prompt; });
    }
    void playToResult() {
        player.playUntil([&] { return app.sceneName() == "Result"; });
    }
    // Three cards on the table and a card prompt mean that the player closes the trick. The state
    // then stands still until he plays, which makes it fit for comparing before and after.
    void playUntilMyCardIsLast() {
        player.playUntil([&] { return player.prompt() == Prompt::CARD && trick().size() == 3; });
    }
    // A failed ASSERT returns from this helper alone; the calling test carries on.
    void leaveAndComeBack() {
        app.host().pressBack();
        ASSERT_EQ(app.sceneName(), "MainMenu");
        player.sitDown();
    }

    std::vector<std::string> trick() const {
        std::vector<std::string> names;
        for (const auto& card : player.view().choices().cards())
            names.push_back(card->cardName());
        return names;
    }
    long timesPlayed(const std::string& sound) {
        return std::ranges::count(app.host().audio().playedNames(), sound);
    }
    static std::vector<StatsRecord::Game> history() {
        return SinglePlayerManager::instance().stats().results;
    }

    // The app is declared before the player, who keeps using it. Members are built in this order
    // and destroyed in reverse.
    support::TestApp app;
    TablePlayer player{app};
};

TEST_F(WholeGame, GoesThroughEveryPassToTheResultAndIntoTheHistory) {
    begin(100);
    for (const std::string direction : {"left", "right", "across"}) {
        playUntil(Prompt::PASS);
        app.advance(300);
        EXPECT_TRUE(app.picture("play_scene/pass_" + direction)) << direction;
        playUntil(Prompt::CARD);
    }
    // A deal makes five dealCard sounds, so 20 of them mean that the fourth hand is dealt. That
    // hand has no pass: its first prompt must already ask for a card, with all 13 still in hand.
    player.playUntil([&] { return timesPlayed("dealCard") == 4 * 5; });
    app.advanceUntil([&] { return player.prompt() != Prompt::NONE; });
    EXPECT_EQ(player.prompt(), Prompt::CARD);
    EXPECT_EQ(player.cardNames().size(), 13u);

    playToResult();
    ASSERT_EQ(history().size(), 1u);
    const StatsRecord::Game game = history().front();
    for (const StatsRecord::Score& score : game.scores) {
        EXPECT_TRUE(app.showsText(score.name));
        EXPECT_TRUE(app.showsText(std::to_string(score.points)));
    }
    // A full hand plays 52 cards and the queen of spades once. The ratio thus holds for however
    // many hands the game took, and breaks if a sound is lost or doubled.
    EXPECT_EQ(timesPlayed("playCard"), 52 * timesPlayed("queenOfSpades"));
    EXPECT_FALSE(SinglePlayerManager::instance().savedGameExists());
}

TEST_F(WholeGame, ThePlayerShootsTheMoonAndChoosesHowItIsScored) {
    TablePlayer::dealMoonsTo(0);
    // The limit equals the value of one moon. If the player takes 26 off his own score, nobody
    // reaches it and another hand must follow.
    begin(26);
    playUntil(Prompt::MOON);
    leaveAndComeBack();
    playUntil(Prompt::MOON);
    app.advance(300);
    // The point is kept because the picture may be gone after the first tap. The second tap falls
    // on the same spot at once and must not count again: the score below is -26, not -52.
    const platform::Point minus = app.picture("play_scene/moon_minus")->globalBounds().center();
    app.host().tap(minus);
    app.host().tap(minus);
    leaveAndComeBack();

    playUntil(Prompt::CARD);
    EXPECT_TRUE(app.showsText("-26"));
    playToResult();
    app.advance(1000);
    EXPECT_EQ(timesPlayed("gameOverWin"), 1);
    // In the end the three opponents stand at 26 each.
    EXPECT_EQ(std::ranges::count(app.texts(), "26"), 3);
}

TEST_F(WholeGame, AnOpponentShootsTheMoon) {
    TablePlayer::dealMoonsTo(2);
    begin(26);
    player.playUntil([&] { return app.showsText("SallyBot shot the moon!"); });
    // The choice of scoring belongs to the one who shot the moon, so the player is asked nothing.
    EXPECT_EQ(player.prompt(), Prompt::NONE);
    playToResult();
    app.advance(1000);
    EXPECT_EQ(timesPlayed("gameOver"), 1);
}

TEST_F(WholeGame, ADamagedSavedGameMakesWayForANewOne) {
    // The rules refuse the first. The others they load, but the table cannot replay them.
    const std::pair<std::string, std::string> damages[] = {
        {R"("_state":"passing")", R"("_state":"resting")"},
        {R"("seatId":1)", R"("seatId":2)"},
        {R"("dealNum":52)", R"("dealNum":51)"},
    };
    const std::string folder = "savedata/" + Bootstrap::appVersion();
    begin(100);
    playUntil(Prompt::PASS);
    for (const auto& [intact, damaged] : damages) {
        // Leaving puts the running game into the file that is edited next.
        app.host().pressBack();
        std::string text = app.storage().read(folder + "/saved_game.txt");
        // The search goes on from the place just changed, not behind it. It ends because no
        // damaged text contains its intact one: after 52 has become 51, the same place no longer
        // matches.
        for (std::size_t at = 0; (at = text.find(intact, at)) != std::string::npos;)
            text.replace(at, intact.size(), damaged);
        app.storage().write(folder + "/saved_game.txt", text);

        player.sitDown();
        app.advance(3000);
        ASSERT_EQ(app.alertTitle(), "Saved game lost") << damaged;
        // The damaged text must be kept unchanged in a file of its own.
        EXPECT_EQ(app.storage().read(folder + "/damaged_game.txt"), text);
        app.tapAlertButton("Continue");
        // Playing on to the pass of the new game gives the next round an intact save in the phase
        // whose text it replaces.
        playUntil(Prompt::PASS);
    }
}

TEST_F(WholeGame, CanBeLeftAndResumedInEveryPhase) {
    // With a limit of one point, the first hand decides the game, so a single history entry is
    // expected at the end.
    begin(1);
    // Two of the five dealing sounds have been played, so this leaves in the middle of the deal.
    player.playUntil([&] { return timesPlayed("dealCard") == 2; });
    leaveAndComeBack();
    playUntil(Prompt::PASS);
    const auto dealt = player.cardNames();
    ASSERT_EQ(dealt.size(), 13u);

    // The card is tapped but not passed. After the restart the hand must be as it was dealt.
    player.tapCard(*player.view().myHand().getCards().back());
    app.restart();
    player.sitDown();
    playUntil(Prompt::PASS);
    EXPECT_EQ(player.cardNames(), dealt);

    // The pass is made, though the table has not heard back yet. It must not be asked for again.
    app.advance(300);
    player.answerPrompt();
    leaveAndComeBack();
    // The wait ends at whichever comes first. If the pass were asked for again, the prompt would
    // end it and the next line would fail.
    app.advanceUntil([&] { return player.prompt() != Prompt::NONE || app.showsText("Received cards..."); });
    EXPECT_EQ(player.prompt(), Prompt::NONE);
    leaveAndComeBack();

    // The same for a card that is still in the air.
    playUntil(Prompt::CARD);
    player.answerPrompt();
    app.advance(100);
    // The hand is read after the card has left it. Coming back must not return that card to the
    // player.
    const auto left = player.cardNames();
    leaveAndComeBack();
    app.advanceUntil([&] { return player.prompt() != Prompt::NONE; });
    EXPECT_EQ(player.cardNames(), left);

    // The last card is played but its trick is not yet settled. Leaving here must neither lose the
    // result nor record it twice.
    player.playUntil([&] { return player.cardNames().empty(); });
    leaveAndComeBack();
    playToResult();
    EXPECT_EQ(history().size(), 1u);
}

TEST_F(WholeGame, GoesOnWhereItWasAfterAResizeInMidTrick) {
    begin(100);
    playUntilMyCardIsLast();
    const auto cards = player.cardNames();
    const auto played = trick();

    for (const auto& [width, height] : {std::pair{1365, 768}, {1600, 1200}}) {
        app.host().resize(width, height);
        app.advanceUntil([&] { return player.prompt() == Prompt::CARD; });
        EXPECT_EQ(player.cardNames(), cards);
        EXPECT_EQ(trick(), played);
        // The deck has to be rendered at the height the cards take in the new window, or the two
        // would disagree after a resize.
        EXPECT_EQ(DeckManager::instance().cardHeight(), Card::cardHeight());
    }
}

TEST_F(WholeGame, SaysSoWhenTheWindowIsTooSmallForCardsAndGoesOnWhenItGrows) {
    begin(100);
    playUntilMyCardIsLast();
    const auto cards = player.cardNames();

    // Six pixels of height leave no room for a card. The loading scene stays and says so, and
    // growing the window must resume the game without a tap on the alert.
    app.host().resize(400, 6);
    app.advance(1000);
    EXPECT_EQ(app.sceneName(), "LoadPlay");
    EXPECT_EQ(app.alertTitle(), "We're sorry :-(");
    app.host().resize(1024, 768);
    app.advanceUntil([&] { return player.prompt() == Prompt::CARD; });
    EXPECT_EQ(player.cardNames(), cards);
}

TEST_F(WholeGame, DoesNotBeginWhenThePlayerLeavesTheLoadingScreen) {
    SceneManager::instance().transitionToClass<LoadPlay>({{}, EngineKind::LOCAL});
    EXPECT_TRUE(app.showsText("Game is starting now..."));
    app.host().pressBack();
    app.advance(1000);
    EXPECT_EQ(app.sceneName(), "MainMenu");
    // The game must not start over the menu, but the deck must still be there for the next one.
    EXPECT_NE(DeckManager::instance().currentDeck(), nullptr);
}

// Doesn't use the fixture, because the server must be running and its port known before the app
// starts.
TEST(OnlineGame, IsPlayedOnTheSameTableAndRejoinedAfterAResize) {
    support::TestApp app;
    support::TestServer server({.games = {.queueWait = 0, .pointsToEnd = 1}});
    app.useServer(server.port());
    app.start();
    TablePlayer player(app);
    player.sitDown(EngineKind::REMOTE);
    // Nine cards left means that four tricks are over, so the table has something to restore after
    // the resize.
    player.playUntil([&] { return player.prompt() == Prompt::CARD && player.cardNames().size() == 9; });
    const auto cards = player.cardNames();

    app.host().resize(1280, 720);
    app.advanceUntil([&] { return player.prompt() == Prompt::CARD; });
    EXPECT_EQ(player.cardNames(), cards);
    // An alert also ends the wait. A lost connection then shows up in the scene check instead of a
    // game that goes on without end.
    player.playUntil([&] { return app.sceneName() == "Result" || app.alert(); });
    EXPECT_EQ(app.sceneName(), "Result");
    EXPECT_FALSE(SinglePlayerManager::instance().savedGameExists());
}

struct Monkey : WholeGame, testing::WithParamInterface<int> {};

TEST_P(Monkey, CannotBreakIt) {
    // The steps come from a generator seeded with the test parameter, so a failing run can be
    // repeated.
    platform::Random random(GetParam());
    const int sizes[][2]{{1024, 768}, {1365, 768}, {1120, 480}};
    begin(20);
    for (int step = 0; step < 2500; ++step) {
        // A branch that needs an alert or a resume button passes the number on if there is none. A
        // 10 with neither on screen, for example, ends up answering the prompt.
        const int dice = random.between(0, 299);
        if (!player.isAtTable()) {
            player.sitDown();
        } else if (dice == 0) {
            const int* size = sizes[random.between(0, 2)];
            app.host().resize(size[0], size[1]);
        } else if (dice == 1) {
            app.host().deactivate();
            app.host().activate();
        } else if (dice == 2) {
            app.host().pressBack();
        } else if (dice < 20 && app.alert()) {
            app.tapAlertButton("Continue");
        } else if (dice < 40 && app.picture("play_scene/resume")) {
            app.tapPicture("play_scene/resume");
        } else if (dice < 130) {
            player.answerPrompt();
            // The second answer comes with no time between, while the first is still being carried
            // out.
            player.answerPrompt();
        } else {
            // Half of the taps go to the hand.
            const double down = dice % 2 == 0 ? 0.92 : random.fraction();
            app.host().tap({random.fraction() * DeviceManager::fullScreenWidth(),
                            down * DeviceManager::fullScreenHeight()});
        }
        // One factor is often zero, so many steps follow each other without any time passing. The
        // longest pause is 600 ms.
        app.advance(random.between(0, 2) * random.between(0, 300));
    }
    // At least one game must have come to its end, which shows that the run didn't merely get
    // stuck quietly.
    EXPECT_FALSE(history().empty());
}

INSTANTIATE_TEST_SUITE_P(Seed, Monkey, testing::Values(1, 2));

} // namespace

} // namespace qrn::card_games::hearts_core
