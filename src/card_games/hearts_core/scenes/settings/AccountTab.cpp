/*
 * Stacks the name plate and one or two rows of account links, and centres the stack on the
 * screen's standard height. The constructor works out the heights first, since each place follows
 * from the top of the stack. Every link reports its changes to refreshAccountTabPlayer, which
 * reads the name and the avatar again. The plate must be made before the links, because it creates
 * the two objects that this refresh changes.
 */
#include "card_games/hearts_core/scenes/settings/AccountTab.h"

#include "card_games/client_core/managers/AvatarManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/managers/GameCenterManager.h"
#include "card_games/client_core/managers/SceneManager.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/client_core/widgets/AvatarPortrait.h"
#include "card_games/client_core/widgets/ContainerButton.h"
#include "card_games/client_core/widgets/ScaledImage.h"
#include "card_games/client_core/widgets/ScaledTextField.h"
#include "card_games/hearts_core/scenes/PickName.h"
#include "card_games/hearts_core/scenes/settings/FacebookLink.h"
#include "card_games/hearts_core/scenes/settings/GameCenterLink.h"
#include "card_games/hearts_core/scenes/settings/GoogleLink.h"
#include "platform/codecs/Encoding.h"

#include <cmath>

namespace qrn::card_games::hearts_core {

using namespace client_core;
using platform::Event;
using platform::HAlign;
using platform::VAlign;

namespace {

// In design pixels.
constexpr double ROW_HEIGHT = 290;
constexpr double PLATE_GAP = 50;
constexpr double COLUMN_X = 340;
constexpr double CAPTION_GAP = 10;

// In characters.
constexpr int SHOWN_NAME_LENGTH = 10;
// The font grows with the plate: a fraction of 0.3 gives size 60, and 0.2 gives 40.
constexpr double NAME_FONT_SIZE_PER_FRACTION = 60 / 0.3;
// Of the avatar's size.
constexpr double BANNER_HEIGHT = 0.4;
// Of the banner's size: what is tucked behind the ring, and the room for the name.
constexpr double BANNER_TUCK = 0.12;
constexpr platform::Rectangle NAME_AREA{0.15, 0.12, 0.72, 0.7};

// The avatar's share of the screen's height: 0.2 at 4:3 and about 0.3 at 16:9.
double plateFraction() {
    // A straight line in the aspect ratio, so a wider screen gets a larger plate. A 3:2 screen
    // gives 0.2262 * 1.5 - 0.1016, about 0.24.
    return 0.226244344 * DeviceManager::fullScreenWidth() / DeviceManager::fullScreenHeight() - 0.10158371;
}

} // namespace

AccountTab::AccountTab(Scene& scene) {
    const bool hasGameCenter = GameCenterManager::instance().isAvailable();
    // In design pixels like the rest of this layout, whereas makePlate measures the avatar by the
    // real screen height. The ring is included, as it reaches beyond the avatar.
    const double plateHeight = plateFraction() * AvatarPortrait::RING_SCALE * DeviceManager::STANDARD_HEIGHT;
    // The rows take 290, or 580 where Game Center adds a second one. Leaving that row out of the
    // sum would push the stack off centre.
    const double contentHeight = plateHeight + PLATE_GAP + (hasGameCenter ? 2 : 1) * ROW_HEIGHT;
    const double top = (DeviceManager::STANDARD_HEIGHT - contentHeight) / 2;

    const auto plate = add<ContainerButton>(makePlate(plateFraction()));
    place(*plate, 0, top + plateHeight / 2);
    _subscriptions += plate->addEventListener(Event::TRIGGERED,
                                              [] { SceneManager::instance().transitionToClass<PickName>(); });

    // The middle of the first row, since place centres a link on the point it gets.
    const double firstRow = top + plateHeight + PLATE_GAP + ROW_HEIGHT / 2;
    addLink(add<FacebookLink>(scene), -COLUMN_X, firstRow);
    addLink(add<GoogleLink>(scene), COLUMN_X, firstRow);
    if (hasGameCenter)
        addLink(add<GameCenterLink>(scene), -COLUMN_X, firstRow + ROW_HEIGHT);
}

std::shared_ptr<platform::DisplayObject> AccountTab::makePlate(double heightFraction) {
    const double avatarSize = heightFraction * DeviceManager::fullScreenHeight();
    const double ringRadius = avatarSize * AvatarPortrait::RING_SCALE / 2;
    const auto plate = std::make_shared<platform::Sprite>();

    const auto caption = plate->add<ScaledImage>("settings_scene/account/change_avatar_name_text");
    caption->alignPivot(HAlign::RIGHT, VAlign::CENTER);
    // The pivot is on the caption's right edge, so a longer caption grows to the left, away from
    // the ring.
    caption->setX(-ringRadius - DeviceManager::scaled(CAPTION_GAP));

    const auto banner = plate->add<ScaledImage>("settings_scene/account/name_banner");
    banner->scaleToHeight(BANNER_HEIGHT * avatarSize);
    // The banner starts 12% of its width inside the ring's right edge, and half its height above
    // the origin centres it on the avatar.
    banner->setPosition(ringRadius - BANNER_TUCK * banner->width(), -banner->height() / 2);

    // Read after the scaling and the placing, because the name's area is given in fractions of the
    // final banner.
    const platform::Rectangle ribbon = banner->bounds();
    _name = plate->add<ScaledTextField>(
        NAME_AREA.width * ribbon.width, NAME_AREA.height * ribbon.height,
        platform::encoding::firstCharacters(SettingsManager::fetch(setting::NAME), SHOWN_NAME_LENGTH),
        "NeutonExtraBold", static_cast<int>(std::lround(NAME_FONT_SIZE_PER_FRACTION * heightFraction)));
    _name->setAutoScale(true);
    _name->setPosition(ribbon.x + NAME_AREA.x * ribbon.width, ribbon.y + NAME_AREA.y * ribbon.height);

    // Added after the banner, so that the ring covers the banner's tucked end.
    _portrait = plate->add<AvatarPortrait>(AvatarManager::instance().playerAvatar(), avatarSize);
    return plate;
}

void AccountTab::addLink(const std::shared_ptr<AccountLink>& link, double x, double y) {
    // The link is complete by now, so isLoggedIn can be asked. Subscribing afterwards keeps this
    // first CHANGE from causing a needless refresh of the plate.
    link->updateButtons();
    place(*link, x, y);
    _subscriptions += link->addEventListener(Event::CHANGE, this, &AccountTab::refreshAccountTabPlayer);
}

// Runs after failed and canceled logins too, so it must do no harm when the player is still the
// same.
void AccountTab::refreshAccountTabPlayer() {
    _name->setText(SettingsManager::fetch(setting::NAME));
    _portrait->setAvatarName(AvatarManager::instance().playerAvatar());
}

} // namespace qrn::card_games::hearts_core
