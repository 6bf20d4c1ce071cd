#pragma once

#include "support/TestApp.h"

namespace support {

// A person who finds the way through the menus by what they show. Each step ends when its screen is ready.
class MenuPlayer {
public:
    explicit MenuPlayer(TestApp& app) : _app(app) {}

    // From the main menu: "Scores", "Settings", "Instructions", "Info" or "News".
    void open(std::string_view scene);
    void backToMainMenu();

    // From the main menu, by way of the account tab.
    void openPickName();

    // On the name screen: replaces the name, taps OK, and waits for the alert.
    void saveName(const std::string& name);

    // From the main menu, without waiting for what comes next.
    void tapToOpen(std::string_view scene);
    void tapSinglePlayer() { _app.tapPicture("main_menu_scene/single_player"); }
    void tapMultiplayer() { _app.tapPicture("main_menu_scene/multi_player"); }

    // On the settings screen: "single_player", "account", "sound" or "graphics".
    void openSettingsTab(const std::string& name);

    bool seesNewsBadge() const;

private:
    TestApp& _app;
};

} // namespace support
