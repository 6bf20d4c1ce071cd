/*
 * Opens the menu screens in six screen shapes and checks that the visible buttons lie on the
 * screen and can be reached by a tap. The shape's host options are put in before the app starts.
 * The test then visits one scene after another, and a common helper waits, measures the buttons by
 * class and takes the picture.
 */
#include "MenusTest.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/widgets/ContainerButton.h"
#include "platform/controls/Pressable.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"

#include <fmt/core.h>

namespace qrn::card_games::hearts_core {
namespace {

using client_core::DeviceManager;

// The name ends up in test names and picture names, so it has to be unique and made of letters,
// digits or underscores, as GoogleTest demands.
struct Screen {
    const char* name;
    support::TestHostOptions host;
};

// Walks through every menu screen. With TARNVALE_SCREENSHOTS set, it leaves a picture of each.
class MenuLayoutTest : public MenusTest, public testing::WithParamInterface<Screen> {
protected:
    template <class Kind>
    void expectWholeAndInReach(const std::string& view) {
        const platform::Rectangle screen{0, 0, DeviceManager::fullScreenWidth(),
                                         DeviceManager::fullScreenHeight()};
        for (const auto& button : app.visible<Kind>()) {
            const platform::Rectangle area = button->globalBounds();
            const std::string which = fmt::format("{}: the button at {}, {}", view, area.x, area.y);
            // Half a unit of slack keeps rounding in the layout from failing a button that touches
            // the edge.
            EXPECT_TRUE(screen.inflated(0.5, 0.5).contains(area)) << which;
            // The topmost object at the button's middle has to be the button or something inside
            // it; anything else covers it. Buttons that are not touchable are exempt.
            EXPECT_TRUE(!button->touchable() || button->contains(*button->stage()->hitTest(area.center())))
                << which;
        }
    }

    void look(const std::string& view) {
        app.advance(600);
        expectWholeAndInReach<platform::Button>(view);
        expectWholeAndInReach<platform::Pressable>(view);
        expectWholeAndInReach<client_core::ContainerButton>(view);
        app.host().saveScreenshot(fmt::format("{}-{}", view, GetParam().name));
    }

    // The state is part of the picture's name, as in scores-leaderboard-empty-phone4x3, so the
    // second visit does not overwrite the first.
    void lookAtScores(const std::string& state) {
        player.open("Scores");
        for (const std::string tab : {"leaderboard", "singleplayer", "multiplayer"}) {
            app.tapPicture("scores_scene/tab_" + tab);
            look("scores-" + tab + "-" + state);
        }
        player.backToMainMenu();
    }
};

TEST_P(MenuLayoutTest, EveryButtonIsOnTheScreenAndUncovered) {
    // The options are replaced as a whole, so the fixture's own storage directory has to be
    // carried over.
    const std::string storage = app.hostOptions().storageDirectory;
    app.hostOptions() = GetParam().host;
    app.hostOptions().storageDirectory = storage;
    startAs("Wilhelmina");
    look("main-menu");
    for (const char* scene : {"Info", "Instructions", "News"}) {
        player.open(scene);
        look(scene);
        player.backToMainMenu();
    }

    lookAtScores("empty");
    // Three names with the digits 0 to 2 make nine rivals, ten players with Wilhelmina. Most names
    // have ten characters, the longest allowed, and the row of W's is there for its width. Her
    // points run from 0 to 42, so she passes Marguerit's 12 on the way and her rank changes.
    for (int game = 0; game < 15; ++game) {
        const auto rival = [game](const char* name) { return name + std::to_string(game % 3); };
        server.addResult({{rival("Marguerit"), 12},
                          {"Wilhelmina", 3 * game},
                          {rival("WWWWWWWWW"), 61},
                          {rival("Tom"), 104}});
    }
    lookAtScores("filled");

    player.open("Settings");
    for (const std::string tab : {"graphics", "sound", "account", "single_player"}) {
        player.openSettingsTab(tab);
        look("settings-" + tab);
    }
    player.backToMainMenu();
    player.openPickName();
    look("pick-name");
}

// Both kinds of device get the same three shapes; 1680 by 720, for example, is 21:9.
const Screen SCREENS[] = {
    {"tablet4x3", {.width = 1024, .height = 768}},
    {"tablet16x9", {.width = 1280, .height = 720}},
    {"tablet21x9", {.width = 1680, .height = 720}},
    {"phone4x3", {.width = 1024, .height = 768, .device = platform::SimulatedDevice::IOS, .isPhone = true}},
    {"phone16x9", {.width = 1280, .height = 720, .device = platform::SimulatedDevice::IOS, .isPhone = true}},
    {"phone21x9", {.width = 1680, .height = 720, .device = platform::SimulatedDevice::IOS, .isPhone = true}},
};

INSTANTIATE_TEST_SUITE_P(Screens, MenuLayoutTest, testing::ValuesIn(SCREENS),
                         [](const auto& each) { return each.param.name; });

} // namespace

} // namespace qrn::card_games::hearts_core
