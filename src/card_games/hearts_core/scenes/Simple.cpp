/*
 * Sets up what the secondary screens share and takes the player back to the main menu. The menu
 * button and the back key both end in transitionToMainMenu, which is virtual, so a subclass
 * redirects both by overriding it.
 */
#include "card_games/hearts_core/scenes/Simple.h"

#include "card_games/client_core/layers/Backdrop.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/managers/SceneManager.h"
#include "card_games/client_core/widgets/MuteButton.h"
#include "card_games/hearts_core/scenes/MainMenu.h"

namespace qrn::card_games::hearts_core {

using namespace client_core;

namespace {

constexpr double MENU_BUTTON_SCALE = 1.6;

} // namespace

// Obeys the menu button's enabled state, so disabling that button blocks this way out too; the
// result is true either way. Setup must have run, as _menuButton is dereferenced.
bool Simple::handleBackButton() {
    if (_menuButton->enabled())
        transitionToMainMenu();
    return true;
}

void Simple::setup() {
    Scene::setup();
    backdrop::addTo(bgLayer(), backdrop::Frame::SIMPLE);

    const double height = DeviceManager::fullScreenHeight();
    _menuButton = hudLayer().add<ScaledButton>("shared/menu", MENU_BUTTON_SCALE);
    _menuButton->setPosition(0, 0.01 * height);
    _muteButton = hudLayer().add<MuteButton>();
    _muteButton->alignPivot(platform::HAlign::RIGHT, platform::VAlign::TOP);
    _muteButton->setPosition(0.98 * DeviceManager::fullScreenWidth(), 0.02 * height);

    _subscriptions +=
        _menuButton->addEventListener(platform::Event::TRIGGERED, this, &Simple::transitionToMainMenu);
}

void Simple::transitionToMainMenu() {
    SceneManager::instance().transitionToClass<MainMenu>();
}

} // namespace qrn::card_games::hearts_core
