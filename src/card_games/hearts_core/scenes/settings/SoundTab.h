#pragma once

#include "card_games/hearts_core/scenes/settings/SettingsTab.h"

namespace qrn::card_games::hearts_core {

// The volume of the sound effects, which takes effect at once.
class SoundTab : public SettingsTab {
public:
    SoundTab();
};

} // namespace qrn::card_games::hearts_core
