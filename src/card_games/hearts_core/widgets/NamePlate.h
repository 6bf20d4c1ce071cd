#pragma once

#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace qrn::card_games::hearts_core {

// The player's avatar and name in the top-left corner of the main menu. The name follows the setting.
class NamePlate : public platform::Sprite {
public:
    NamePlate();

private:
    void showName();

    std::shared_ptr<platform::TextField> _name;
};

} // namespace qrn::card_games::hearts_core
