#pragma once

#include "card_games/hearts_core/scenes/TextScreen.h"

namespace qrn::card_games::hearts_core {

// Who makes the game, with a link that opens a support ticket that already describes the device.
class Info : public TextScreen {
public:
    using TextScreen::TextScreen;

    std::string trackingName() const override { return "Info"; }

protected:
    void setup() override;
    std::string_view titlePicture() const override { return "text_scene/info"; }
};

} // namespace qrn::card_games::hearts_core
