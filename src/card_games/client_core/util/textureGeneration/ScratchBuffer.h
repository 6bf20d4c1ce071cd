/*
 * Holds a set of pictures, created equally large, and the operations that clear, combine and mask
 * them by index. Size and area are read from picture 0, so there must be at least one; an index
 * out of range throws.
 */
#pragma once

#include "platform/graphics/Picture.h"

#include <vector>

namespace qrn::card_games::client_core {

// The pictures of one card's size between which a render script works. They start transparent.
class ScratchBuffer {
public:
    ScratchBuffer(int width, int height, int count);

    int width() const { return _buffers.at(0).width(); }
    int height() const { return _buffers.at(0).height(); }
    int count() const { return static_cast<int>(_buffers.size()); }
    platform::Rectangle area() const { return _buffers.at(0).bounds(); }
    platform::Picture& buffer(int index) { return _buffers.at(index); }

    void clear();
    void clearAt(int index) { buffer(index).fill(0); }
    // Transparent pixels are taken over too, whereas `draw` lets the target show through them.
    void copy(int from, int to = 0) { buffer(to) = buffer(from); }
    void draw(int from, int to = 0) { buffer(to).draw(buffer(from), 0, 0); }
    void applyMask(int from, int to = 0);

private:
    std::vector<platform::Picture> _buffers;
};

} // namespace qrn::card_games::client_core
