/*
 * Drives the menus with taps, key presses and the back button, then lets the app run until the
 * expected scene or alert shows. Picture names are built from scene and tab names, so the caller's
 * spelling decides what is tapped. No method checks where it starts: the right screen must already
 * be showing.
 */
#include "support/MenuPlayer.h"

#include "card_games/client_core/widgets/NewsButton.h"
#include "platform/controls/TextInput.h"

#include <cctype>

namespace support {

void MenuPlayer::open(std::string_view scene) {
    tapToOpen(scene);
    _app.waitForScene(scene);
}

void MenuPlayer::tapToOpen(std::string_view scene) {
    std::string button(scene);
    // Pictures are named in lower case: "Scores" taps main_menu_scene/scores.
    button[0] = static_cast<char>(std::tolower(button[0]));
    if (scene == "News")
        _app.host().tap(*_app.visible<client_core::NewsButton>().at(0));
    else
        _app.tapPicture("main_menu_scene/" + button);
}

void MenuPlayer::backToMainMenu() {
    _app.host().pressBack();
    _app.waitForScene("MainMenu");
}

void MenuPlayer::openPickName() {
    open("Settings");
    openSettingsTab("account");
    _app.tapPicture("settings_scene/account/name_banner");
    _app.waitForScene("PickName");
}

void MenuPlayer::saveName(const std::string& name) {
    const auto field = _app.visible<platform::TextInput>().at(0);
    _app.host().tap(*field);
    // Backspace deletes what stands before the cursor, so the cursor has to be at the end first,
    // wherever the tap put it.
    _app.host().pressKey({platform::key::END});
    for (std::size_t left = field->text().size(); left > 0; --left)
        _app.host().pressKey({platform::key::BACKSPACE});
    _app.host().type(name);
    _app.tapPicture("pick_name_scene/ok");
    _app.advanceUntil([this] { return _app.alert() != nullptr; });
}

void MenuPlayer::openSettingsTab(const std::string& name) {
    _app.tapPicture("settings_scene/" + name + "/" + name + "_tab");
    _app.settle();
}

bool MenuPlayer::seesNewsBadge() const {
    return _app.visible<client_core::NewsButton>().at(0)->active();
}

} // namespace support
