#pragma once

#include "card_games/client_core/widgets/Popup.h"

namespace qrn::card_games::hearts_core {

// The pause menu of the table: resume, main menu and mute. The game goes on underneath it.
class PausePopup : public client_core::Popup {
public:
    PausePopup(double width, double height, std::function<void()> mainMenuCallback);

private:
    // In the middle column; both measures are shares of the popup's height.
    void place(platform::DisplayObject& button, double centerY, double height) const;
};

} // namespace qrn::card_games::hearts_core
