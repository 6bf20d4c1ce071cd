/*
 * Stores, converts and combines premultiplied pixels. Fills, copies and the halving of even sides
 * work on the pixel array directly; drawing, and resizing through it, goes to Cairo, which blends
 * into the same memory. Areas to fill or copy pass through PixelBox first, so the row loops need
 * no range checks of their own.
 */
#include "platform/graphics/Picture.h"

#include "platform/graphics/CairoCanvas.h"
#include "platform/runtime/Error.h"

#include <algorithm>
#include <string>

namespace platform {

namespace {

constexpr unsigned OPAQUE = 255;

// The whole pixels of an area that lie within the limits.
struct PixelBox {
    // A pixel that the area merely touches counts: from 1.5 to 3.2 gives x = 1 and a width of 3.
    // Clipping comes before the casts, so the numbers fit an int, and an area outside the limits
    // gives a box without rows.
    PixelBox(const Rectangle& area, const Rectangle& limits) {
        const Rectangle box = limits.intersection(area).roundedOut();
        x = static_cast<int>(box.x);
        y = static_cast<int>(box.y);
        width = static_cast<int>(box.width);
        height = static_cast<int>(box.height);
    }

    int x, y, width, height;
};

bool isVisible(Pixel pixel) {
    return alphaOf(pixel) != 0;
}

// Two channels at a time: each has the byte above it to carry into.
Pixel averageOf(Pixel a, Pixel b, Pixel c, Pixel d) {
    constexpr Pixel CHANNELS = 0x00FF00FF;
    // Adds 2 to each sum, so that dividing by 4 rounds to the nearest: 1, 1, 1 and 0 give 5 / 4 =
    // 1 instead of 0.
    constexpr Pixel ROUNDING = 0x00020002;
    const auto average = [=](int shift) {
        const auto part = [shift](Pixel pixel) { return pixel >> shift & CHANNELS; };
        // A sum reaches at most 4 * 255 + 2 = 1022, which spills into the empty byte above. The
        // division drops the upper channel's remainder into the gap below it, and the mask clears
        // that.
        return ((part(a) + part(b) + part(c) + part(d) + ROUNDING) / 4 & CHANNELS) << shift;
    };
    return average(0) | average(8);
}

} // namespace

Pixel premultiplied(std::uint32_t argb) {
    const unsigned alpha = alphaOf(argb);
    // Half the divisor is added to round: 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
    const auto scale = [alpha](unsigned channel) { return (channel * alpha + OPAQUE / 2) / OPAQUE; };
    return packPixel(alpha, scale(redOf(argb)), scale(greenOf(argb)), scale(blueOf(argb)));
}

std::uint32_t unpremultiplied(Pixel pixel) {
    const unsigned alpha = alphaOf(pixel);
    if (alpha == 0)
        return 0;
    // Rounding makes the way back inexact: 100 at alpha 128 gives 199, where 200 may have gone in.
    // The limit matters for a channel larger than its alpha, which would otherwise overflow into
    // its neighbour when packed.
    const auto scale = [alpha](unsigned channel) {
        return std::min(OPAQUE, (channel * OPAQUE + alpha / 2) / alpha);
    };
    return packPixel(alpha, scale(redOf(pixel)), scale(greenOf(pixel)), scale(blueOf(pixel)));
}

Picture::Picture(int width, int height, Pixel fill) : _width(width), _height(height) {
    if (width < 0 || height < 0 || width > MAX_SIDE || height > MAX_SIDE)
        throw Error("Invalid picture size: " + std::to_string(width) + " x " + std::to_string(height) + ".");
    // The offset of the row just past the end is the pixel count, worked out in size_t.
    _pixels.assign(offset(0, height), fill);
}

void Picture::fill(Pixel pixel) {
    std::ranges::fill(_pixels, pixel);
}

void Picture::fill(const Rectangle& area, Pixel pixel) {
    const PixelBox box(area, bounds());
    for (int y = box.y; y < box.y + box.height; ++y)
        std::fill_n(&_pixels[offset(box.x, y)], box.width, pixel);
}

void Picture::copy(const Picture& source, int x, int y) {
    copy(source, source.bounds(), x, y);
}

void Picture::copy(const Picture& source, const Rectangle& sourceArea, int x, int y) {
    // Source and target rows could overlap, so a picture is copied onto itself from a duplicate.
    if (&source == this) {
        copy(Picture(source), sourceArea, x, y);
        return;
    }
    const int dx = x - static_cast<int>(std::floor(sourceArea.x));
    const int dy = y - static_cast<int>(std::floor(sourceArea.y));
    // Clipped to the source, moved, then clipped to this picture, so both indices stay inside. A
    // source 10 wide copied to x = -3 fills columns 0 to 6 and reads from column 3 on.
    const PixelBox to(source.bounds().intersection(sourceArea).translated(dx, dy), bounds());
    for (int line = to.y; line < to.y + to.height; ++line) {
        std::copy_n(&source._pixels[source.offset(to.x - dx, line - dy)], to.width,
                    &_pixels[offset(to.x, line)]);
    }
}

void Picture::draw(const Picture& source, int x, int y) {
    draw(source, Matrix::translation(x, y));
}

void Picture::draw(const Picture& source, const Matrix& transform, double alpha) {
    // A matrix without an inverse would put the Cairo context into an error state.
    if (isEmpty() || source.isEmpty() || !transform.isInvertible())
        return;
    const CairoSurface surface = CairoCanvas::sourceOf(source);
    CairoCanvas canvas(*this);
    // Must come before the source is set, because Cairo ties a source to the transform in force at
    // that moment.
    canvas.transform(transform);
    cairo_t* context = canvas.context();
    cairo_set_source_surface(context, surface.get(), 0, 0);
    // Padding inside a clip keeps the edges of an enlarged picture from fading.
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
    cairo_rectangle(context, 0, 0, source.width(), source.height());
    cairo_clip(context);
    cairo_paint_with_alpha(context, alpha);
}

Picture Picture::cropped(const Rectangle& area) const {
    // The part can be smaller than the area asked for, and is empty when the two do not meet.
    const Rectangle box = bounds().intersection(area).roundedOut();
    Picture part(static_cast<int>(box.width), static_cast<int>(box.height));
    part.copy(*this, box, 0, 0);
    return part;
}

Picture Picture::resized(int width, int height) const {
    Picture result(width, height);
    // An empty picture would mean a division by zero; the result stays filled with transparent
    // pixels.
    if (!isEmpty())
        result.draw(*this, Matrix::scaling(width / bounds().width, height / bounds().height));
    return result;
}

Picture Picture::halved() const {
    // An odd side leaves a row or column without a partner, so such a picture is smoothed by Cairo
    // instead: 7 x 4 becomes 3 x 2.
    if (_width % 2 == 1 || _height % 2 == 1)
        return resized(std::max(1, _width / 2), std::max(1, _height / 2));
    Picture half(_width / 2, _height / 2);
    for (int y = 0; y < half._height; ++y) {
        const auto upper = row(2 * y);
        const auto lower = row(2 * y + 1);
        std::size_t x = 0;
        for (Pixel& pixel : half.row(y)) {
            pixel = averageOf(upper[x], upper[x + 1], lower[x], lower[x + 1]);
            x += 2;
        }
    }
    return half;
}

Rectangle Picture::visibleBounds() const {
    Rectangle visible;
    for (int y = 0; y < _height; ++y) {
        const auto line = row(y);
        const auto first = std::find_if(line.begin(), line.end(), isVisible);
        if (first != line.end()) {
            // The base of a reverse iterator lies one past the pixel it found, which is just the
            // right edge needed: visible pixels 3 to 5 give the edges 3 and 6.
            const auto end = std::find_if(line.rbegin(), line.rend(), isVisible).base();
            visible = visible.united(Rectangle::fromEdges(static_cast<double>(first - line.begin()), y,
                                                          static_cast<double>(end - line.begin()), y + 1));
        }
    }
    return visible;
}

// Also true for an empty picture.
bool Picture::isOpaque() const {
    return std::ranges::all_of(
        _pixels, [](Pixel pixel) { return alphaOf(pixel) == OPAQUE; });
}

} // namespace platform
