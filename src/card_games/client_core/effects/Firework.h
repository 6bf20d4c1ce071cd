#pragma once

#include "card_games/client_core/effects/ScaledEffect.h"

namespace qrn::card_games::client_core {

// One short burst of particles, with its sound.
class Firework : public ScaledEffect {
public:
    static constexpr double DEFAULT_DURATION = 0.2;

    using ScaledEffect::ScaledEffect;

    void start(double duration = DEFAULT_DURATION);
};

} // namespace qrn::card_games::client_core
