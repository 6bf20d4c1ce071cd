/*
 * Builds the settings screen and switches between its tabs. Setup fills one array with buttons and
 * another with tab bodies, both indexed by the TAB_ constants, and a tap on a button leads to
 * setTab, which shows one body and hides the others.
 */
#include "card_games/hearts_core/scenes/Settings.h"

#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/hearts_core/scenes/settings/AccountTab.h"
#include "card_games/hearts_core/scenes/settings/GraphicsTab.h"
#include "card_games/hearts_core/scenes/settings/SinglePlayerTab.h"
#include "card_games/hearts_core/scenes/settings/SoundTab.h"
#include "card_games/hearts_core/widgets/TabButton.h"

#include <fmt/core.h>

namespace qrn::card_games::hearts_core {

using client_core::DeviceManager;

namespace {

constexpr double TAB_SCALE = 2;

// In design pixels.
constexpr double FIRST_TAB_TOP = 320;
constexpr double TAB_PITCH = 240;

} // namespace

void Settings::setup() {
    Simple::setup();
    for (int tab = 0; tab < std::ssize(TAB_NAMES); ++tab)
        _tabButtons[tab] = addTabButton(tab);
    _tabs[TAB_SINGLE_PLAYER] = hudLayer().add<SinglePlayerTab>(*this);
    _tabs[TAB_ACCOUNT] = hudLayer().add<AccountTab>(*this);
    _tabs[TAB_SOUND] = hudLayer().add<SoundTab>();
    _tabs[TAB_GRAPHICS] = hudLayer().add<GraphicsTab>();
    // Needs both arrays filled, since setTab touches each button and each body.
    setTab(TAB_SINGLE_PLAYER);
}

std::shared_ptr<TabButton> Settings::addTabButton(int tab) {
    auto button =
        hudLayer().add<TabButton>(fmt::format("settings_scene/{0}/{0}_tab", TAB_NAMES[tab]), TAB_SCALE);
    // Tab 2, for example, stands at 320 + 2 * 240 = 800 design pixels.
    button->setY(DeviceManager::scaled(FIRST_TAB_TOP + tab * TAB_PITCH));
    _subscriptions += button->addEventListener(platform::Event::TRIGGERED, [this, tab] { setTab(tab); });
    return button;
}

void Settings::setTab(int tab) {
    const int previousTab = std::exchange(_currentTab, tab);
    for (int each = 0; each < std::ssize(TAB_NAMES); ++each) {
        _tabButtons[each]->setSelected(each == tab);
        _tabs[each]->setVisible(each == tab);
    }
    // The flag is true when the tab was already current: on a repeated tap, and also on the call
    // from setup, because _currentTab starts as TAB_SINGLE_PLAYER.
    _tabs[tab]->selected(previousTab == tab);
}

} // namespace qrn::card_games::hearts_core
