/*
 * Paints rounded boxes, soft shadows, glows and rhombi into a Picture through Cairo. A shape sets
 * its source colour or gradient, puts a path on the shared context with trace(), and then fills or
 * strokes, which also uses the path up. Shadows and glows have no blur of their own: they are
 * stacks of one-pixel outlines on boxes inset step by step.
 */
#include "platform/controls/Brush.h"

#include <algorithm>
#include <numbers>

namespace platform {
namespace {

double smoothStep(double t) {
    // Climbs from 0 to 1 with level ends, so a shadow shows no hard line where it begins or
    // reaches full strength.
    return t * t * (3 - 2 * t);
}

double cornerRadius(const RoundedBox& box) {
    // At most half the shorter side: a 100 by 20 box with radius 50 gets 10. The floor of 0
    // catches the negative radius that a deep inset leaves.
    return std::max(0.0, std::min({box.radius, box.area.width / 2, box.area.height / 2}));
}

} // namespace

RoundedBox RoundedBox::inset(double distance) const {
    // Starts from the fitted radius, not the stored one: that 100 by 20 box inset by 4 becomes 92
    // by 12 with radius 6. A negative distance grows both.
    return {area.inflated(-distance, -distance), cornerRadius(*this) - distance};
}

void Brush::trace(const RoundedBox& box) {
    if (box.area.isEmpty())
        return;
    constexpr double QUARTER = std::numbers::pi / 2;
    const double radius = cornerRadius(box);
    // The corners' arcs turn around the corners of this smaller rectangle. Cairo joins each arc to
    // the next with a straight line, which makes the sides.
    const Rectangle centres = box.area.inflated(-radius, -radius);
    cairo_t* cairo = _canvas.context();
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, centres.right(), centres.bottom(), radius, 0, QUARTER);
    cairo_arc(cairo, centres.left(), centres.bottom(), radius, QUARTER, 2 * QUARTER);
    cairo_arc(cairo, centres.left(), centres.top(), radius, 2 * QUARTER, 3 * QUARTER);
    cairo_arc(cairo, centres.right(), centres.top(), radius, 3 * QUARTER, 4 * QUARTER);
    cairo_close_path(cairo);
}

void Brush::setColor(std::uint32_t color, double alpha) {
    cairo_set_source_rgba(_canvas.context(), redOf(color) / 255.0, greenOf(color) / 255.0,
                          blueOf(color) / 255.0, alpha);
}

void Brush::fill(const RoundedBox& box, std::initializer_list<std::uint32_t> colors, double alpha) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, box.area.top(), 0, box.area.bottom());
    // At least 1, so a single colour does not divide 0 by 0. Three colours land at 0, 0.5 and 1.
    const double steps = std::max(1.0, static_cast<double>(colors.size()) - 1);
    for (int stop = 0; const std::uint32_t color : colors) {
        cairo_pattern_add_color_stop_rgba(gradient, stop++ / steps, redOf(color) / 255.0,
                                          greenOf(color) / 255.0, blueOf(color) / 255.0, alpha);
    }
    cairo_set_source(_canvas.context(), gradient);
    // The context keeps its own reference to the gradient, so this one can go before the fill.
    cairo_pattern_destroy(gradient);
    trace(box);
    cairo_fill(_canvas.context());
}

void Brush::outline(const RoundedBox& box, double width, std::uint32_t color, double alpha) {
    setColor(color, alpha);
    // Cairo centres a stroke on its path, so half the width inwards keeps the whole line inside
    // the edge.
    trace(box.inset(width / 2));
    cairo_set_line_width(_canvas.context(), width);
    cairo_stroke(_canvas.context());
}

// Both blurs are rings a pixel wide, each with its own alpha.
void Brush::dropShadow(const RoundedBox& box, double blur, double alpha) {
    const double reach = std::ceil(blur);
    // A blur of 4 gives 12 rings, from 4 pixels outside to 7 inside. The alpha is about half at
    // the edge and full from the ninth ring on.
    for (int ring = 0; ring < 3 * reach; ++ring) {
        outline(box.inset(ring - reach), 1, 0x000000,
                alpha * smoothStep(std::min(1.0, (ring + 0.5) / (2 * reach))));
    }
}

void Brush::innerGlow(const RoundedBox& box, double depth, std::uint32_t color, double alpha) {
    for (int ring = 0; ring < depth; ++ring) {
        // Squared below, so the tint drops quickly: a depth of 4 gives 1, 0.56, 0.25 and 0.06 of
        // the alpha.
        const double nearness = 1 - ring / depth;
        outline(box.inset(ring), 1, color, alpha * nearness * nearness);
    }
}

void Brush::lozenge(const Rectangle& area, std::uint32_t color) {
    cairo_t* cairo = _canvas.context();
    setColor(color, 1);
    cairo_move_to(cairo, area.left(), area.center().y);
    cairo_line_to(cairo, area.center().x, area.top());
    cairo_line_to(cairo, area.right(), area.center().y);
    cairo_line_to(cairo, area.center().x, area.bottom());
    cairo_fill(cairo);
}

} // namespace platform
