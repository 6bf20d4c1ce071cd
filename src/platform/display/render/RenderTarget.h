#pragma once

#include "platform/graphics/Rectangle.h"

#include <array>

namespace platform {

class GpuTexture;

// Where drawing goes. Everything is drawn in the pixels of the screen, from its top-left corner; a
// texture stands in for one area of them.
struct RenderTarget {
    GpuTexture* texture = nullptr; // null for the screen itself
    Rectangle area;

    // An area in GL's window coordinates. The screen's rows run upwards; a texture keeps its top row first.
    Rectangle toWindow(const Rectangle& part) const;
    // From the pixels of the screen to clip space, column by column.
    std::array<float, 16> projection() const;
};

} // namespace platform
