/*
 * Tries names and avatars on the name screen against a local server. Names are refused for their
 * form or because they are taken, granted, or kept on the device while no server answers. The
 * tests begin as Ann, whom the server knows, and then look at the stored name and at the saved
 * game, which has to outlive a refusal as well as a change.
 */
#include "MenusTest.h"
#include "card_games/client_core/managers/AvatarManager.h"
#include "card_games/client_core/widgets/AvatarImage.h"
#include "card_games/client_core/widgets/AvatarPortrait.h"
#include "card_games/hearts_core/widgets/PageArrows.h"
#include "platform/controls/Alert.h"
#include "support/LoopbackServer.h"
#include "support/TestClient.h"

namespace qrn::card_games::hearts_core {
namespace {

using client_core::AvatarImage;
using client_core::AvatarManager;

class PickNameTest : public MenusTest {
protected:
    // The base constructor has already pointed the app at the server, so Ann is known there before
    // a test begins.
    PickNameTest() { startAs("Ann"); }

    // The sign gives the direction: child 1 turns forward, child 0 back. Each turn settles before
    // the arrows are looked up again.
    void turnPages(int count) {
        for (int turn = 0; turn < std::abs(count); ++turn) {
            app.host().tap(*app.visible<PageArrows>().at(0)->childAt(count > 0 ? 1 : 0));
            app.settle();
        }
    }
};

TEST_F(PickNameTest, StoresNothingThatBreaksTheRules) {
    const std::string_view badForm = "Name must be 3 to 10 characters long,\nletters and numbers only.";
    const std::string_view banned = "Someone else already has this name.";
    // "Al" is one character short, and "Zoë" is long enough but has a letter outside ASCII.
    // "admin" is well formed, yet it is answered like a name that is taken.
    const std::pair<const char*, std::string_view> cases[] = {
        {"", badForm},     {"Al", badForm},  {"An n", badForm},
        {"An_n", badForm}, {"Zoë", badForm}, {"admin", banned},
    };
    player.openPickName();
    for (const auto& [name, message] : cases) {
        player.saveName(name);
        EXPECT_EQ(app.alert()->message(), message) << name;
        app.tapAlertButton("Continue");
        EXPECT_EQ(storedName(), "Ann");
    }
}

TEST_F(PickNameTest, SavesTheNameAndAnAvatarOfAnotherPage) {
    player.openPickName();
    turnPages(11);
    EXPECT_EQ(app.visible<AvatarImage>().size(), 1U + 2);
    app.host().tap(*app.visible<AvatarImage>().back());
    // Back on the first page the chosen avatar is out of sight, so no ring may show, and the
    // images must have loaded again.
    turnPages(-11);
    EXPECT_FALSE(app.picture(client_core::AvatarPortrait::PLAYER_RING));
    for (const auto& avatar : app.visible<AvatarImage>())
        EXPECT_GT(avatar->width(), 0) << avatar->avatarName();

    // Eleven characters go in and ten are kept: the name is cut, not refused.
    player.saveName("Annabelle12");
    EXPECT_EQ(app.alertTitle(), "Name Changed");
    app.tapAlertButton("Continue");
    app.waitForScene("MainMenu");
    EXPECT_TRUE(app.showsText("Annabelle1"));
    EXPECT_EQ(AvatarManager::instance().playerAvatar(), "male_avatar_50");
}

TEST_F(PickNameTest, ARefusedNameCostsNeitherTheOldOneNorTheSavedGame) {
    // A second client takes the name first. The refusal of "bob" below shows that case makes no
    // difference.
    support::TestClient(app, server.port()).identify("Bob");
    beginSinglePlayerGame();
    player.backToMainMenu();
    player.openPickName();

    player.saveName("bob");
    EXPECT_EQ(app.alertTitle(), "Name Change Failure");
    app.tapAlertButton("Continue");
    EXPECT_EQ(app.sceneName(), "PickName");
    EXPECT_EQ(storedName(), "Ann");
    EXPECT_TRUE(hasSavedGame());

    player.saveName("Bobby");
    EXPECT_EQ(app.alertTitle(), "Name Changed");
    EXPECT_TRUE(hasSavedGame()) << "nor does a granted one";
}

TEST_F(PickNameTest, ANameKeptOnTheDeviceOnlyTakesNoSavedGameWithItWhenTheServerUndoesIt) {
    app.useServer(support::LoopbackServer::CLOSED_PORT);
    app.restart();
    player.openPickName();
    player.saveName("Zed");
    EXPECT_EQ(app.alertTitle(), "Name Change Failure");
    app.tapAlertButton("Continue");
    app.waitForScene("MainMenu");
    const auto cards = beginSinglePlayerGame();
    player.backToMainMenu();

    // With the server back, its own record wins over the name kept on the device, but the game
    // begun as Zed must still be there.
    app.useServer(server.port());
    app.restart();
    EXPECT_EQ(storedName(), "Ann");
    player.tapSinglePlayer();
    EXPECT_EQ(app.alertTitle(), "Continue game?");
    app.tapAlertButton("Continue Game");
    EXPECT_EQ(cardsAtPrompt(), cards);
    EXPECT_TRUE(app.showsText("Zed")) << "the game goes on under the name that it began with";
}

TEST_F(PickNameTest, LeavingDropsTheAnswer) {
    player.openPickName();
    // The scene is left right after the tap, before the answer is awaited, so no alert may follow
    // to the main menu.
    app.tapPicture("pick_name_scene/ok");
    player.backToMainMenu();
    EXPECT_FALSE(app.alert());
}

} // namespace

} // namespace qrn::card_games::hearts_core
