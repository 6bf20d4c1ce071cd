#pragma once

#include "platform/display/Sprite.h"

namespace qrn::card_games::client_core {

// One face of a deck, centred on its origin and as high as a card. A card widget owns it.
class CardDisplayObject : public platform::Sprite {
public:
    // Multiplies the face's colours.
    virtual void setTint(std::uint32_t color) = 0;
    virtual std::uint32_t tint() const = 0;
};

} // namespace qrn::card_games::client_core
