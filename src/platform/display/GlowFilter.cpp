/*
 * Turns the inherited blur into a tinted halo by giving the last pass the glow's colour,
 * premultiplied by its alpha.
 */
#include "platform/display/GlowFilter.h"

#include "platform/graphics/Picture.h"

namespace platform {

GlowFilter::GlowFilter(std::uint32_t color, double alpha, double blur)
    : BlurFilter(blur, Mode::BELOW), _color(color), _alpha(alpha) {}

void GlowFilter::activate(int pass, FilterContext& context, const Texture& texture) {
    BlurFilter::activate(pass, context, texture);
    if (pass == numPasses() - 1) {
        // A channel of 255 at alpha 0.5 becomes 255 * 0.5 / 255 = 0.5.
        const double unit = _alpha / 255;
        context.setUniform("picture", {0});
        context.setUniform("halo",
                           {redOf(_color) * unit, greenOf(_color) * unit, blueOf(_color) * unit, _alpha});
    }
}

} // namespace platform
