/*
 * Loads and clears avatars by name and checks where their pictures land in a shared sheet, which
 * names are accepted and how a displayed image keeps up. Loading is asynchronous: loadAvatars()
 * only begins it, and app.settle() lets it finish, so tests that interrupt a load call the manager
 * directly and settle afterwards. slotOf() turns a texture's position into a slot number, through
 * which the tests see slots being taken, freed and reused.
 */
#include "card_games/client_core/managers/AvatarManager.h"

#include "card_games/client_core/events/AvatarEvent.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/client_core/widgets/AvatarImage.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace qrn::card_games::client_core {
namespace {

using namespace platform;

struct AvatarManagerTest : testing::Test {
    AvatarManagerTest() {
        app.startManagers();
        listener = avatars().addEventListener(AvatarEvent::AVATARS_LOADED, [this] { ++rebuilds; });
    }

    static AvatarManager& avatars() { return AvatarManager::instance(); }
    static std::string male(int number) { return "male_avatar_" + std::to_string(number); }

    // -1 for a picture that is not there.
    static int slotOf(const std::string& avatar, const std::string& expression = "default") {
        const auto texture = avatars().getTexture(avatar, expression);
        // Slots are 128 pixels square, eight to a row. A region at x 512, y 0 is slot 4; at x 512,
        // y 896 it is 7 * 8 + 4 = 60.
        return texture ? int(texture->region().y / 128 * 8 + texture->region().x / 128) : -1;
    }

    void load(const std::vector<std::string>& names, bool expressions = true) {
        avatars().loadAvatars(names, expressions);
        app.settle();
    }

    support::TestApp app;
    Subscription listener;
    int rebuilds = 0;
};

TEST_F(AvatarManagerTest, PicturesAskedForTogetherAppearWithOneRebuildInTheLowestSlots) {
    load({male(1), male(2)});
    // This picture is already there, so the second request causes no further rebuild. The first
    // avatar sits at 4 because slots 0 to 3 are in use from the start.
    load({male(1)});
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(slotOf(male(1)), 4);
    EXPECT_EQ(slotOf(male(2)), 8);
    EXPECT_NE(slotOf(male(2), "happy"), 8);
    // An expression without a picture of its own falls back to the avatar's default one, hence
    // slot 8 again.
    EXPECT_EQ(slotOf(male(2), "puzzled"), 8);

    avatars().clearAvatars(std::vector{male(1)});
    // Loaded without expressions, the avatar takes the freed slot 4, and "happy" shows its default
    // picture.
    load({male(3)}, false);
    EXPECT_EQ(slotOf(male(1)), -1);
    EXPECT_EQ(slotOf(male(2)), 8);
    EXPECT_EQ(slotOf(male(3), "happy"), 4);
}

TEST_F(AvatarManagerTest, ClearingSparesOnlyThePlayersPresentAvatar) {
    avatars().setPlayerAvatar(male(7));
    avatars().loadAvatars({male(8)});
    // Clearing comes before anything has settled, so it must also call off the load of avatar 8.
    // The former default goes too, which frees slot 0 for the player's new avatar.
    avatars().clearAvatars();
    app.settle();

    EXPECT_EQ(SettingsManager::fetch(setting::AVATAR), male(7));
    EXPECT_EQ(slotOf(male(7)), 0);
    EXPECT_EQ(slotOf(male(8)), -1);
    EXPECT_EQ(slotOf("default"), -1);
}

TEST_F(AvatarManagerTest, AnAvatarClearedAndAskedForAgainWhileItIsReadStillArrives) {
    avatars().loadAvatars({male(1)});
    avatars().clearAvatars();
    // The earlier read may still be under way here; its cancelling must not swallow the new
    // request.
    load({male(1)});
    EXPECT_EQ(slotOf(male(1)), 4);
}

TEST_F(AvatarManagerTest, OddNamesCountAsTheDefaultAndAMissingFileHoldsNobodyUp) {
    // A name with a path in it is treated as the default. "nobody" is an acceptable name without a
    // file: it yields no picture, yet the avatar after it still loads.
    load({"../atlases/deck_previews", "nobody", male(1)});
    EXPECT_EQ(slotOf("../atlases/deck_previews"), slotOf("default"));
    EXPECT_EQ(slotOf("nobody"), -1);
    EXPECT_EQ(slotOf(male(1)), 4);

    // Once the names are set, others count as the default. Choosing avatar 1 first makes the fall
    // back to "default" a visible change in the settings.
    avatars().setAvatarNames({"default", male(1)});
    avatars().setPlayerAvatar(male(1));
    avatars().setPlayerAvatar(male(2));
    EXPECT_EQ(SettingsManager::fetch(setting::AVATAR), "default");
    EXPECT_EQ(slotOf("nobody"), slotOf("default"));
}

TEST_F(AvatarManagerTest, AFullSheetSkipsPicturesUntilSlotsAreGivenBack) {
    for (int number = 1; number <= 16; ++number)
        load({male(number)});
    // Each avatar takes four slots, so number 15 starts at 15 * 4 = 60 and fills the last row.
    // Number 16 would need slot 64.
    EXPECT_EQ(slotOf(male(15)), 60);
    EXPECT_EQ(slotOf(male(16)), -1);
    EXPECT_TRUE(app.traceLog().contains("No free avatar slot"));

    avatars().clearAvatars();
    load({male(16)});
    EXPECT_EQ(slotOf(male(16)), 4);
}

TEST_F(AvatarManagerTest, AnImageFollowsTheAtlasAndKeepsItsTint) {
    const auto image = std::make_shared<AvatarImage>(male(1));
    const auto shown = [&] { return std::static_pointer_cast<Image>(image->childAt(0)); };
    // The tint is set while there is no child to colour, so the image has to remember it for
    // later.
    image->tint(0x848482);
    EXPECT_EQ(image->numChildren(), 0);

    load({male(1)});
    image->setExpression("angry");
    // Another avatar's arrival rebuilds the sheet, so the image must have swapped its texture for
    // the current one.
    load({male(2)});
    EXPECT_EQ(shown()->texture(), avatars().getTexture(male(1), "angry"));
    EXPECT_EQ(shown()->color(), 0x848482u);

    avatars().clearAvatars();
    // No settle() is needed: the image drops its picture during the clearing itself.
    EXPECT_EQ(image->numChildren(), 0);
}

} // namespace

} // namespace qrn::card_games::client_core
