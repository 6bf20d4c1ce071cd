/*
 * Shows the embedded instructions in the text control, once the base class has set up its screen.
 */
#include "card_games/hearts_core/scenes/Instructions.h"

#include "card_games/hearts_core/EmbeddedAssets.h"
#include "platform/controls/ScrollText.h"

namespace qrn::card_games::hearts_core {

void Instructions::setup() {
    TextScreen::setup();
    _text->setText(std::string(EmbeddedAssets::instructionsText()));
}

} // namespace qrn::card_games::hearts_core
