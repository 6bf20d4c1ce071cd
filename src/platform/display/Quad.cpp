/*
 * Fills a rectangle at the object's origin with one colour; subclasses may draw something else
 * there.
 */
#include "platform/display/Quad.h"

#include "platform/display/render/Painter.h"

namespace platform {

Quad::Quad(double width, double height, std::uint32_t color) : _area{0, 0, width, height}, _color(color) {}

void Quad::render(Painter& painter) {
    painter.fillRectangle(_area, _color);
}

} // namespace platform
