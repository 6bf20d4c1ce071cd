/*
 * Shows the player's portrait beside a plate with his name. The constructor lays everything out
 * once, turning design pixels into screen pixels with the scale factor. `showName` fills the text
 * there and again after a settings change, whichever setting it was.
 */
#include "card_games/hearts_core/widgets/NamePlate.h"

#include "card_games/client_core/managers/AvatarManager.h"
#include "card_games/client_core/managers/ConfigManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/client_core/widgets/AvatarPortrait.h"
#include "card_games/client_core/widgets/ScaledImage.h"
#include "card_games/client_core/widgets/ScaledTextField.h"
#include "platform/codecs/Encoding.h"

namespace qrn::card_games::hearts_core {

using namespace client_core;

namespace {

constexpr double AVATAR_OF_SCREEN_HEIGHT = 0.2;
constexpr int FONT_SIZE = 60;

// In design pixels. The plate lies high and partly behind the ring, which keeps it clear of the logo at 4:3.
constexpr platform::Point AVATAR_CENTER{236, 236};
constexpr platform::Point PLATE_CENTER{531, 122};
// The name is centred 20 to the right of the plate's centre, away from the ring.
constexpr platform::Point NAME_CENTER{551, 118};
constexpr platform::Point NAME_SIZE{310, 90};

} // namespace

NamePlate::NamePlate() {
    const double scale = DeviceManager::scaleFactor();
    // The plate is added before the portrait, so that the ring is drawn over it.
    add<ScaledImage>("main_menu_scene/name")->centerAt(PLATE_CENTER.x * scale, PLATE_CENTER.y * scale);
    add<AvatarPortrait>(AvatarManager::instance().playerAvatar(),
                        AVATAR_OF_SCREEN_HEIGHT * DeviceManager::fullScreenHeight())
        ->setPosition(AVATAR_CENTER.x * scale, AVATAR_CENTER.y * scale);

    _name = add<ScaledTextField>(NAME_SIZE.x * scale, NAME_SIZE.y * scale, "", "NeutonExtraBold", FONT_SIZE);
    // Without word wrap, a name too wide for the field is shrunk instead of broken into lines.
    _name->setAutoScale(true);
    _name->setWordWrap(false);
    _name->centerAt(NAME_CENTER.x * scale, NAME_CENTER.y * scale);
    setTouchable(false);

    // The listener below answers later changes, so the first text is set here.
    showName();
    _subscriptions +=
        SettingsManager::instance().addEventListener(SettingsEvent::CHANGED, this, &NamePlate::showName);
}

void NamePlate::showName() {
    // The cut affects the display alone; the stored name keeps its length.
    _name->setText(platform::encoding::firstCharacters(SettingsManager::fetch(setting::NAME),
                                                       ConfigManager::instance().config().maxNameLength));
}

} // namespace qrn::card_games::hearts_core
