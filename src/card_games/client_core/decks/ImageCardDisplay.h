#pragma once

#include "card_games/client_core/decks/CardDisplayObject.h"

namespace platform {
class Image;
}

namespace qrn::card_games::client_core {

// A face that is a registered texture.
class ImageCardDisplay : public CardDisplayObject {
public:
    // Throws when there is no such texture.
    explicit ImageCardDisplay(const std::string& textureName);

    void setTint(std::uint32_t color) override;
    std::uint32_t tint() const override;

private:
    std::shared_ptr<platform::Image> _image;
};

} // namespace qrn::card_games::client_core
