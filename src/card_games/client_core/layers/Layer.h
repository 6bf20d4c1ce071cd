#pragma once

#include "platform/display/Sprite.h"

namespace platform {
class Texture;
}

namespace qrn::card_games::client_core {

// One of the stacked display layers of a scene, which owns it. Each helper adds a background on top of what
// the layer already holds, as large as the screen, and returns it.
class Layer : public platform::Sprite {
public:
    using TexturePtr = std::shared_ptr<platform::Texture>;
    using Background = std::shared_ptr<platform::DisplayObject>;

    Background setBackgroundColor(std::uint32_t color);
    Background setTileBackground(TexturePtr texture, double tileScale = 1);
    Background setStretchBackground(TexturePtr texture, double alpha = 1);

    // `rect` is the texture's stretchable centre; `stretchArea` takes the place of the screen.
    Background setScale9Background(TexturePtr texture, const platform::Rectangle& rect,
                                   double textureScale = 1,
                                   std::optional<platform::Rectangle> stretchArea = std::nullopt);
};

} // namespace qrn::card_games::client_core
