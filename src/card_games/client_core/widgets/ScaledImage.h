#pragma once

#include "platform/display/Image.h"

namespace qrn::card_games::client_core {

// An image, scaled to the device and by a factor of its own.
class ScaledImage : public platform::Image {
public:
    explicit ScaledImage(std::shared_ptr<platform::Texture> texture, double scale = 1);
    explicit ScaledImage(std::string_view textureName, double scale = 1);
};

} // namespace qrn::card_games::client_core
