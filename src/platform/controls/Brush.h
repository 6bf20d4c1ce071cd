#pragma once

#include "platform/graphics/CairoCanvas.h"

#include <initializer_list>

namespace platform {

struct RoundedBox {
    Rectangle area;
    // Cut down to what fits, so a large one makes a pill or a disc.
    double radius;

    // Smaller by `distance` on every side, with corners that stay parallel.
    RoundedBox inset(double distance) const;
    RoundedBox lowered(double distance) const { return {area.translated(0, distance), radius}; }
};

// The few strokes from which the theme's shapes are painted; private to ThemeSkins.
class Brush {
public:
    explicit Brush(Picture& picture) : _canvas(picture) {}

    // The colours run evenly from the top to the bottom.
    void fill(const RoundedBox& box, std::initializer_list<std::uint32_t> colors, double alpha = 1);
    // A line along the inside of the edge.
    void outline(const RoundedBox& box, double width, std::uint32_t color, double alpha = 1);
    // A soft shadow that fades over `blur` pixels to each side of the edge. Most of the inside is left
    // out, since the shape that casts the shadow covers it.
    void dropShadow(const RoundedBox& box, double blur, double alpha);
    // A tint that fades from the edge over `depth` pixels inwards.
    void innerGlow(const RoundedBox& box, double depth, std::uint32_t color, double alpha);
    // A rhombus that touches the middle of each side.
    void lozenge(const Rectangle& area, std::uint32_t color);

private:
    void trace(const RoundedBox& box);
    void setColor(std::uint32_t color, double alpha);

    CairoCanvas _canvas;
};

} // namespace platform
