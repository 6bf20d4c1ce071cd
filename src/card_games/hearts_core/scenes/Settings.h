#pragma once

#include "card_games/hearts_core/scenes/Simple.h"

#include <array>

namespace qrn::card_games::hearts_core {

class SettingsTab;
class TabButton;

// The settings, on four tabs whose buttons stand along the left edge. It always opens on the first.
class Settings : public Simple {
public:
    static constexpr int TAB_SINGLE_PLAYER = 0;
    static constexpr int TAB_ACCOUNT = 1;
    static constexpr int TAB_SOUND = 2;
    static constexpr int TAB_GRAPHICS = 3;
    static constexpr std::array TAB_NAMES{"single_player", "account", "sound", "graphics"};

    using Simple::Simple;

    std::string trackingName() const override { return "Settings"; }

protected:
    void setup() override;

private:
    std::shared_ptr<TabButton> addTabButton(int tab);
    void setTab(int tab);

    std::array<std::shared_ptr<TabButton>, TAB_NAMES.size()> _tabButtons;
    std::array<std::shared_ptr<SettingsTab>, TAB_NAMES.size()> _tabs;
    int _currentTab = TAB_SINGLE_PLAYER;
};

} // namespace qrn::card_games::hearts_core
