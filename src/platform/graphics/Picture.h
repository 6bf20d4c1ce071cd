#pragma once

#include "platform/graphics/Matrix.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// One pixel, 0xAARRGGBB, its colour premultiplied by its alpha. In memory the bytes are B, G, R, A.
using Pixel = std::uint32_t;

constexpr unsigned alphaOf(Pixel pixel) {
    return pixel >> 24;
}
constexpr unsigned redOf(Pixel pixel) {
    return (pixel >> 16) & 0xFF;
}
constexpr unsigned greenOf(Pixel pixel) {
    return (pixel >> 8) & 0xFF;
}
constexpr unsigned blueOf(Pixel pixel) {
    return pixel & 0xFF;
}
constexpr Pixel packPixel(unsigned alpha, unsigned red, unsigned green, unsigned blue) {
    return alpha << 24 | red << 16 | green << 8 | blue;
}

// From and to 0xAARRGGBB with a colour that is independent of the alpha.
Pixel premultiplied(std::uint32_t argb);
std::uint32_t unpremultiplied(Pixel pixel);

// A 32-bit picture in main memory, rows from top to bottom without padding. It is a plain value:
// copying it copies the pixels. Areas that reach outside a picture are clipped to it.
class Picture {
public:
    // Bounds what a damaged or hostile file can make us allocate.
    static constexpr int MAX_SIDE = 8192;

    Picture() = default;
    // Throws when a side is negative or above MAX_SIDE.
    Picture(int width, int height, Pixel fill = 0);

    int width() const { return _width; }
    int height() const { return _height; }
    bool isEmpty() const { return _pixels.empty(); }
    Rectangle bounds() const { return {0, 0, static_cast<double>(_width), static_cast<double>(_height)}; }

    // Outside the picture, reading gives a transparent pixel and writing does nothing.
    Pixel pixel(int x, int y) const { return holds(x, y) ? _pixels[offset(x, y)] : 0; }
    void setPixel(int x, int y, Pixel pixel) {
        if (holds(x, y))
            _pixels[offset(x, y)] = pixel;
    }

    std::span<Pixel> pixels() { return _pixels; }
    std::span<const Pixel> pixels() const { return _pixels; }
    std::span<Pixel> row(int y) { return pixels().subspan(offset(0, y), static_cast<std::size_t>(_width)); }
    std::span<const Pixel> row(int y) const {
        return pixels().subspan(offset(0, y), static_cast<std::size_t>(_width));
    }

    void fill(Pixel pixel);
    void fill(const Rectangle& area, Pixel pixel);

    // Replaces the pixels from (x, y) on with those of another picture, alpha included.
    void copy(const Picture& source, int x, int y);
    void copy(const Picture& source, const Rectangle& sourceArea, int x, int y);

    // Lays another picture over this one; under a transform it is smoothed.
    void draw(const Picture& source, int x, int y);
    void draw(const Picture& source, const Matrix& transform, double alpha = 1);

    Picture cropped(const Rectangle& area) const;
    Picture resized(int width, int height) const;
    // At half the size, rounded down, but never less than a pixel.
    Picture halved() const;

    // The smallest rectangle around the pixels that are not wholly transparent.
    Rectangle visibleBounds() const;
    bool isOpaque() const;

    bool operator==(const Picture&) const = default;

private:
    bool holds(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }
    std::size_t offset(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
    }

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace platform
