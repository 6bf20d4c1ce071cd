/*
 * Wraps a particle system as a child that takes the device's scale on construction.
 */
#include "card_games/client_core/effects/ScaledEffect.h"

#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/managers/JuggleManager.h"

namespace qrn::card_games::client_core {

ScaledEffect::ScaledEffect(const platform::XmlElement& xml, std::shared_ptr<platform::Texture> texture,
                           FireworksOptions options)
    : _particles(add<platform::ParticleSystem>(xml, std::move(texture))), _options(std::move(options)) {
    _particles->setScale(DeviceManager::scaleFactor());
    // Done here and not in start, so that starting the effect again does not add the particles a
    // second time.
    JuggleManager::juggler().add(_particles);
}

} // namespace qrn::card_games::client_core
