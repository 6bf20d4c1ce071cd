/*
 * Starts the particles and then the sound. This start hides the base's and does not override it.
 */
#include "card_games/client_core/effects/Firework.h"

#include "card_games/client_core/managers/SoundManager.h"

namespace qrn::card_games::client_core {

void Firework::start(double duration) {
    ScaledEffect::start(duration);
    if (!options().soundName.empty())
        SoundManager::instance().playSound(options().soundName);
}

} // namespace qrn::card_games::client_core
