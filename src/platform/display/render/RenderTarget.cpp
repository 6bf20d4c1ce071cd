/*
 * Converts screen pixels to GL's window and clip coordinates, flipping the rows for the screen but
 * not for a texture.
 */
#include "platform/display/render/RenderTarget.h"

namespace platform {

Rectangle RenderTarget::toWindow(const Rectangle& part) const {
    // On a screen 600 high, a part from y = 10 to 30 starts at window row 570.
    const double y = texture ? part.y - area.y : area.bottom() - part.bottom();
    return {part.x - area.x, y, part.width, part.height};
}

std::array<float, 16> RenderTarget::projection() const {
    // An area from x = 0 to 800 gets scale 0.0025 and offset -1, so its sides land on -1 and 1.
    const double scaleX = 2 / area.width;
    const double scaleY = (texture ? 2 : -2) / area.height;
    std::array<float, 16> matrix{};
    matrix[0] = static_cast<float>(scaleX);
    matrix[5] = static_cast<float>(scaleY);
    matrix[10] = 1;
    matrix[12] = static_cast<float>(-area.center().x * scaleX);
    matrix[13] = static_cast<float>(-area.center().y * scaleY);
    matrix[15] = 1;
    return matrix;
}

} // namespace platform
