#pragma once

#include "card_games/client_core/widgets/ScaledButton.h"

namespace qrn::card_games::client_core {

// Switches the sound off and on, and follows the mute state whoever changes it.
class MuteButton : public ScaledButton {
public:
    MuteButton();
};

} // namespace qrn::card_games::client_core
