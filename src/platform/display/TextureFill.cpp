/*
 * Starts the quad at 0 by 0, because the texture must be checked for null before its size can set
 * the area.
 */
#include "platform/display/TextureFill.h"

namespace platform {

TextureFill::TextureFill(std::shared_ptr<Texture> texture, double textureScale)
    : Quad(0, 0), _texture(requireTexture(std::move(texture))), _textureScale(textureScale) {
    resizeArea(_texture->width() * textureScale, _texture->height() * textureScale);
}

} // namespace platform
