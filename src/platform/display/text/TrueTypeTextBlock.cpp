/*
 * Paints text into a texture at the size it has on the screen, then draws that texture as one
 * rectangle. The layout is made once, at construction. render() works out the scale and calls
 * rasterize() only when there is no texture yet or the scale has changed, so moving or recolouring
 * the text reuses the texture.
 */
#include "platform/display/text/TrueTypeTextBlock.h"

#include "platform/display/TextField.h"
#include "platform/display/render/Gpu.h"
#include "platform/display/render/Painter.h"
#include "platform/graphics/Picture.h"

#include <algorithm>

namespace platform {

namespace {

// Pixels around the ink, for its smoothed edges.
constexpr double PADDING = 2;
// Smaller differences can come from rounding in the transform and are not worth a new texture.
constexpr double SCALE_TOLERANCE = 1e-6;

TextLayout layOut(const std::string& text, const TextFieldFormat& format, double width) {
    const TextAlign align = format.hAlign == HAlign::LEFT     ? TextAlign::LEFT
                            : format.hAlign == HAlign::CENTER ? TextAlign::CENTER
                                                              : TextAlign::RIGHT;
    // Text that shrinks to fit must not be made to fit by cutting its words.
    const auto overflow = format.autoScale ? TextFlow::Overflow::WRAP_WORDS : TextFlow::Overflow::WRAP;
    // The letters are white, so that the colour given to render() can tint them without painting
    // them again.
    return TextLayout(
        text, {.font = format.fontName, .size = format.fontSize, .color = 0xFFFFFF, .bold = format.bold},
        {.width = format.wordWrap ? width : 0, .align = align, .overflow = overflow});
}

} // namespace

TrueTypeTextBlock::TrueTypeTextBlock(const std::string& text, const TextFieldFormat& format, double width)
    : _layout(layOut(text, format, width)),
      _offsetX((width - _layout.width()) * fractionOf(format.hAlign) - _layout.bounds().x) {}

void TrueTypeTextBlock::render(Painter& painter, std::uint32_t color) {
    const Rectangle ink = inkBounds();
    // Leaving here also spares text that is out of sight the cost of a texture.
    if (!painter.reaches(ink))
        return;
    const Point onScreen = painter.pixelsPerUnit();
    // The padding takes 4 pixels and rounding outwards up to 2 more. With a limit of 2048, ink
    // 1000 units long is held to a scale of 2.04, which makes 2040 pixels.
    const double longestSide = painter.gpu().capabilities().maxTextureSize - 4 * PADDING;
    const double scale =
        std::min(std::max(onScreen.x, onScreen.y), longestSide / std::max(ink.width, ink.height));
    if (!_texture || std::abs(_texture->scale() - scale) > SCALE_TOLERANCE)
        rasterize(scale);
    painter.drawTexture(*_texture, _textureArea, color, Painter::Edges::PLAIN);
}

void TrueTypeTextBlock::rasterize(double scale) {
    // The baseline falls between two rows of pixels, which keeps the feet of the letters sharp.
    const double baseline = _layout.baseline() * scale;
    // A baseline at 17.3 gets a nudge of -0.3 and lands on 17; the padding absorbs the shift.
    const double nudge = std::round(baseline) - baseline;
    const Rectangle pixels = Matrix::scaling(scale, scale)
                                 .transformBounds(_layout.inkBounds())
                                 .inflated(PADDING, PADDING)
                                 .roundedOut();
    // The layout is read through the captured this, so the function must not run once the block is
    // gone.
    const auto paint = [this, pixels, nudge, scale] {
        Picture picture(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
        _layout.draw(picture, {-pixels.x, nudge - pixels.y}, scale);
        return picture;
    };
    _texture = Texture::fromSource(paint, scale);
    // Takes back the shift passed to draw(), nudge included, so that the letters stand where the
    // layout put them.
    _textureArea = {_offsetX + pixels.x / scale, (pixels.y - nudge) / scale, _texture->width(),
                    _texture->height()};
}

} // namespace platform
