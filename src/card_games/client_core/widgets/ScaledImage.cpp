/*
 * Draws a texture at the device's factor times a scale of its own: 0.5 and 3 give 1.5. A name is
 * first looked up, then takes the same path.
 */
#include "card_games/client_core/widgets/ScaledImage.h"

#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/managers/DeviceManager.h"

namespace qrn::card_games::client_core {

ScaledImage::ScaledImage(std::shared_ptr<platform::Texture> texture, double scale)
    : Image(std::move(texture)) {
    setScale(DeviceManager::scaleFactor() * scale);
}

ScaledImage::ScaledImage(std::string_view textureName, double scale)
    : ScaledImage(AssetManager::texture(textureName), scale) {}

} // namespace qrn::card_games::client_core
