/*
 * Offers two sliders and two switches whose changes go to the settings, with shared helpers that
 * build each kind.
 */
#pragma once

#include "card_games/client_core/managers/Setting.h"
#include "card_games/hearts_core/scenes/settings/SettingsTab.h"

namespace platform {
class TextField;
}

namespace qrn::card_games::client_core {
class Scene;
}

namespace qrn::card_games::hearts_core {

// The difficulty and the rules of the next new game against the computer.
class SinglePlayerTab : public SettingsTab {
public:
    // The screen shows the alerts and is kept by reference, so it must outlive the tab.
    explicit SinglePlayerTab(client_core::Scene& screen);

private:
    void addNumber(const client_core::Setting<int>& setting, std::string_view caption, double y);
    std::shared_ptr<platform::TextField> addFigure(int figure, double x, double y, std::uint32_t color);
    // `caption` names a texture, while `name` is the wording used in the alert.
    void addRule(const client_core::Setting<bool>& setting, std::string_view caption, std::string_view name,
                 double x);

    client_core::Scene& _screen;
};

} // namespace qrn::card_games::hearts_core
