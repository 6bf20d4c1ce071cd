#pragma once

#include "card_games/hearts_core/scenes/TextScreen.h"

namespace qrn::card_games::hearts_core {

// The rules of the game, and how accounts, statistics and ratings work.
class Instructions : public TextScreen {
public:
    using TextScreen::TextScreen;

    std::string trackingName() const override { return "Instructions"; }

protected:
    void setup() override;
    std::string_view titlePicture() const override { return "text_scene/instructions"; }
};

} // namespace qrn::card_games::hearts_core
