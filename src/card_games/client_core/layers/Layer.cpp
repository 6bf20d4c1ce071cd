/*
 * Creates full-screen backgrounds for a scene's layer: each setter adds one display object, and a
 * shared helper gives it its size and blend mode. Colour and tiles are drawn without blending,
 * while stretched and nine-slice pictures inherit the blend mode and let the layers below show
 * through. Nothing here removes an earlier background, so repeated calls pile up.
 */
#include "card_games/client_core/layers/Layer.h"

#include "card_games/client_core/managers/DeviceManager.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/TiledImage.h"

namespace qrn::card_games::client_core {
namespace {

Layer::Background fillScreen(Layer::Background background, platform::BlendMode blendMode) {
    background->setSize(DeviceManager::fullScreenWidth(), DeviceManager::fullScreenHeight());
    background->setBlendMode(blendMode);
    return background;
}

} // namespace

Layer::Background Layer::setBackgroundColor(std::uint32_t color) {
    // The size of 1 by 1 is provisional, as fillScreen sets the real one.
    return fillScreen(add<platform::Quad>(1, 1, color), platform::BlendMode::NONE);
}

Layer::Background Layer::setTileBackground(TexturePtr texture, double tileScale) {
    // Without blending, the tiles replace what lies below them, so this belongs beneath the other
    // backgrounds.
    return fillScreen(add<platform::TiledImage>(std::move(texture), tileScale), platform::BlendMode::NONE);
}

Layer::Background Layer::setStretchBackground(TexturePtr texture, double alpha) {
    auto image = fillScreen(add<platform::Image>(std::move(texture)), platform::BlendMode::INHERIT);
    image->setAlpha(alpha);
    return image;
}

Layer::Background Layer::setScale9Background(TexturePtr texture, const platform::Rectangle& rect,
                                             double textureScale,
                                             std::optional<platform::Rectangle> stretchArea) {
    auto image = fillScreen(add<platform::NineSliceImage>(std::move(texture), rect, textureScale),
                            platform::BlendMode::INHERIT);
    // This has to follow fillScreen, whose size it overrides.
    if (stretchArea) {
        image->setPosition(stretchArea->topLeft());
        image->setSize(stretchArea->width, stretchArea->height);
    }
    return image;
}

} // namespace qrn::card_games::client_core
