#pragma once

#include "card_games/client_core/effects/FireworksOptions.h"
#include "platform/display/ParticleSystem.h"
#include "platform/display/Sprite.h"

namespace qrn::card_games::client_core {

// A particle system that is scaled to the device and runs on the shared clock until it is disposed.
class ScaledEffect : public platform::Sprite {
public:
    ScaledEffect(const platform::XmlElement& xml, std::shared_ptr<platform::Texture> texture,
                 FireworksOptions options = {});

    // Emits for that many seconds. Particles that are under way live on after the end, and after `stop`.
    void start(double duration = std::numeric_limits<double>::max()) { _particles->start(duration); }
    void stop() { _particles->stop(); }

protected:
    const FireworksOptions& options() const { return _options; }

private:
    std::shared_ptr<platform::ParticleSystem> _particles;
    FireworksOptions _options;
};

} // namespace qrn::card_games::client_core
