#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

// A rectangle of one colour, from its origin to the right and down. At alpha 0 it still takes touches.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, std::uint32_t color = 0xFFFFFF);

    // Subclasses that show a texture multiply it by the colour.
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t color) { change(_color, color); }

    Rectangle boundsUnder(const Matrix& matrix) const override { return matrix.transformBounds(_area); }

protected:
    void render(Painter& painter) override;

    const Rectangle& area() const { return _area; }
    void resizeArea(double width, double height) { change(_area, {0, 0, width, height}); }

private:
    Rectangle _area;
    std::uint32_t _color;
};

} // namespace platform
