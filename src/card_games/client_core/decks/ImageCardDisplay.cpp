#include "card_games/client_core/decks/ImageCardDisplay.h"

#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/widgets/Card.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

namespace qrn::card_games::client_core {

ImageCardDisplay::ImageCardDisplay(const std::string& textureName) {
    const auto face = AssetManager::texture(textureName);
    // Faces touch on their sheet. Stopping at the centres of the outer pixels keeps the neighbours out.
    const platform::Rectangle cell{0, 0, face->region().width, face->region().height};
    _image = add<platform::Image>(face->subTexture(cell.inflated(-0.5, -0.5)));
    _image->alignPivot();
    _image->setSize(Card::cardHeight() * cell.width / cell.height, Card::cardHeight());
    setName(textureName);
}

void ImageCardDisplay::setTint(std::uint32_t color) {
    _image->setColor(color);
}

std::uint32_t ImageCardDisplay::tint() const {
    return _image->color();
}

} // namespace qrn::card_games::client_core
