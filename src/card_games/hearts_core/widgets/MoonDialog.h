#pragma once

#include "card_games/hearts_core/engine/IHeartsEngine.h"
#include "platform/display/Sprite.h"

namespace qrn::card_games::hearts_core {

// Asks the player who has shot the moon how it is to be scored. It starts hidden, with its origin at its
// centre.
class MoonDialog : public platform::Sprite {
public:
    using ChoiceCallback = std::function<void(MoonRule)>;

    MoonDialog();

    // Fades in. The dialog hides itself before it reports the choice.
    void show(double seconds, std::function<void()> onShown, ChoiceCallback onChoice);
    void hide();

private:
    void addButton(const char* texture, double y, MoonRule rule);

    ChoiceCallback _onChoice;
};

} // namespace qrn::card_games::hearts_core
