/*
 * Shows a painted picture at its natural scale and caches it as a texture. A change of size only
 * drops the texture; the next render() that needs it paints anew.
 */
#include "platform/controls/Drawing.h"

#include "platform/display/Texture.h"
#include "platform/display/render/Painter.h"
#include "platform/graphics/Picture.h"

namespace platform {

Drawing::Drawing(Paint paint, int margin) : _paint(std::move(paint)), _margin(margin) {}

void Drawing::resize(Point size) {
    if (change(_size, size))
        _texture.reset();
}

Rectangle Drawing::pictureArea() const {
    // A size of 10.4 by 20.6 with a margin of 3 gives a 16 by 27 picture that starts at -3, -3.
    return Rectangle{0, 0, std::round(_size.x), std::round(_size.y)}.inflated(_margin, _margin);
}

Rectangle Drawing::boundsUnder(const Matrix& matrix) const {
    // Leaves the margin out, so a shadow painted there does not count towards the size.
    return matrix.transformBounds({0, 0, _size.x, _size.y});
}

Rectangle Drawing::drawnBoundsUnder(const Matrix& matrix) const {
    return matrix.transformBounds(pictureArea());
}

void Drawing::render(Painter& painter) {
    const Rectangle area = pictureArea();
    if (_size.x < 1 || _size.y < 1 || !painter.reaches(area))
        return;
    if (!_texture) {
        // Captures copies rather than `this`, so the source does not depend on the drawing's
        // lifetime.
        _texture = Texture::fromSource([area, paint = _paint] {
            Picture picture(static_cast<int>(area.width), static_cast<int>(area.height));
            paint(picture);
            return picture;
        });
    }
    painter.drawTexture(*_texture, area, 0xFFFFFF, Painter::Edges::PLAIN);
}

void Drawing::onDispose() {
    _texture.reset();
    DisplayObject::onDispose();
}

} // namespace platform
