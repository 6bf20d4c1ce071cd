#pragma once

#include "platform/graphics/Rectangle.h"

#include <cstdint>

namespace platform {

class Painter;

// The laid-out lines of a text field, which owns them. They are aligned within the field's width, and
// the first one starts at y = 0.
class TextBlock {
public:
    virtual ~TextBlock() = default;

    // The box around the lines, and the one around what is painted.
    virtual Rectangle bounds() const = 0;
    virtual Rectangle inkBounds() const = 0;
    virtual void render(Painter& painter, std::uint32_t color) = 0;
};

} // namespace platform
