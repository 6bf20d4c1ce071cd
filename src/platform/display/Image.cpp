/*
 * Draws one texture over the inherited quad's area, which is resized with each texture that is
 * set.
 */
#include "platform/display/Image.h"

#include "platform/display/render/Painter.h"

namespace platform {

Image::Image(std::shared_ptr<Texture> texture) : Quad(0, 0) {
    setTexture(std::move(texture));
}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    // Null throws here, before the next line dereferences it.
    change(_texture, requireTexture(std::move(texture)));
    resizeArea(_texture->width(), _texture->height());
}

void Image::render(Painter& painter) {
    painter.drawTexture(*_texture, area(), color());
}

} // namespace platform
