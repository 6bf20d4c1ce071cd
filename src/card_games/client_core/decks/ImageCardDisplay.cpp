/*
 * Shows a face through a single child image, to which the tint calls are passed on.
 */
#include "card_games/client_core/decks/ImageCardDisplay.h"

#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/widgets/Card.h"
#include "platform/display/Image.h"

namespace qrn::card_games::client_core {

ImageCardDisplay::ImageCardDisplay(const std::string& textureName)
    : _image(add<platform::Image>(AssetManager::texture(textureName))) {
    _image->alignPivot();
    // The height is read once, here. A face that exists already does not follow a later change of
    // it.
    _image->scaleToHeight(Card::cardHeight());
}

void ImageCardDisplay::setTint(std::uint32_t color) {
    _image->setColor(color);
}

std::uint32_t ImageCardDisplay::tint() const {
    return _image->color();
}

} // namespace qrn::card_games::client_core
