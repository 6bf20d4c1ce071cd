/*
 * Changes settings through the real sliders, switches and deck pages, then checks that they are
 * stored, shown and used. The first test follows the values the whole way: from the screen through
 * an app restart into the saved state of a new single-player game. The others feed the screen odd
 * stored values and more decks than one page holds.
 */
#include "MenusTest.h"
#include "card_games/client_core/decks/DeckBase.h"
#include "card_games/client_core/decks/GeneratedSwfDeckDefinition.h"
#include "card_games/client_core/managers/DeckManager.h"
#include "card_games/client_core/widgets/ScaledSlider.h"
#include "platform/codecs/Json.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/ToggleSwitch.h"

namespace qrn::card_games::hearts_core {
namespace {

using namespace client_core;
using SettingsTest = MenusTest;

TEST_F(SettingsTest, SurviveARestartAndReachTheNextGame) {
    startAs("Ann");
    player.open("Settings");
    // One step down takes the points slider to 99, which comes back below as the game's _maxScore.
    // The difficulty is the slider at index 0.
    app.tapPicture(ScaledSlider::MINUS_UP);
    app.visible<ScaledSlider>().at(0)->setValue(7);
    EXPECT_TRUE(app.showsText("99") && app.showsText("7"));

    // Every switch is turned on and raises the notice. Switching the one at index 1 off again must
    // raise none, and leaves one rule on and the other off for the check of the saved game.
    const auto switches = app.visible<platform::ToggleSwitch>();
    for (const auto& toggle : switches) {
        app.host().tap(*toggle);
        EXPECT_EQ(app.alertTitle(), "Single Player only...");
        app.tapAlertButton("Continue");
    }
    app.host().tap(*switches.at(1));
    EXPECT_FALSE(app.alert());

    player.openSettingsTab("sound");
    app.tapPicture(ScaledSlider::MINUS_UP);
    player.openSettingsTab("graphics");
    app.tapPicture("morrinsimplified");

    app.restart();
    beginSinglePlayerGame();
    EXPECT_EQ(DeckManager::instance().currentDeck()->key(), "deckMorrinSimplified/");
    // One step down on the sound tab leaves a volume of 0.9, and the restarted app must play at
    // it.
    EXPECT_EQ(app.host().audio().played.back().volume, 0.9);
    const auto saved = platform::json::decode(*SinglePlayerManager::instance().loadSavedGame());
    const platform::Value& game = saved["conductor"]["_game"];
    EXPECT_EQ(saved["conductor"]["_difficulty"].asInt(), 7);
    EXPECT_EQ(game["_maxScore"].asInt(), 99);
    EXPECT_TRUE(game["_allowJackOfDiamonds"].asBoolean());
    EXPECT_FALSE(game["_queenBreaksHearts"].asBoolean());
}

TEST_F(SettingsTest, ShowsOddStoredValuesInRangeAndWritesNothing) {
    startAs("Ann");
    SettingsManager::update(setting::DIFFICULTY, 40);
    SettingsManager::update(setting::POINTS_TO_END, -3);
    SettingsManager::update(setting::DECK_KEY, "gone/");
    // Registered after the three updates above, so that those don't trip it. From here on any
    // change event fails the test, which means that clamping a value for display must not store
    // it.
    const auto listener =
        SettingsManager::instance().addEventListener(SettingsEvent::CHANGED, [] { FAIL(); });

    player.open("Settings");
    // The difficulty of 40 is shown as 9 and the -3 points as 1, the nearest ends of the sliders.
    // The unknown deck key falls back to the first design.
    EXPECT_EQ(app.visible<ScaledSlider>().at(0)->value(), 9);
    EXPECT_EQ(app.visible<ScaledSlider>().at(1)->value(), 1);
    player.openSettingsTab("graphics");
    EXPECT_TRUE(app.visible<platform::RadioButton>().at(0)->isSelected());
    EXPECT_FALSE(app.picture("pick_name_scene/next"));
}

TEST_F(SettingsTest, PagesThroughMoreDesignsThanFit) {
    startAs("Ann");
    for (const char* key : {"fifth/", "sixth/", "seventh/"})
        DeckManager::instance().addDeckDefinition(
            std::make_shared<GeneratedSwfDeckDefinition>(key, key, DeckParams()));
    const auto radios = [this] { return app.visible<platform::RadioButton>(); };
    player.open("Settings");
    player.openSettingsTab("graphics");

    app.tapPicture("pick_name_scene/next");
    // Three added designs make seven in all. Six fill the first page, so the seventh stands alone
    // on the second.
    ASSERT_EQ(radios().size(), 1U);
    EXPECT_FALSE(radios()[0]->isSelected());
    app.host().tap(*radios()[0]);
    EXPECT_EQ(DeckManager::instance().deckKey(), "seventh/");

    player.openSettingsTab("sound");
    player.openSettingsTab("graphics");
    ASSERT_EQ(radios().size(), 6U);
    // The tab opens on its first page again, where nothing is selected because the chosen design
    // is on the other page.
    EXPECT_FALSE(radios()[0]->isSelected());
}

} // namespace

} // namespace qrn::card_games::hearts_core
