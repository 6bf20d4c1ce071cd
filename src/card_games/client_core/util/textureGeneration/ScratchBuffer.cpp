/*
 * Creates, clears and masks the pictures that a render script works between.
 */
#include "card_games/client_core/util/textureGeneration/ScratchBuffer.h"

#include "card_games/client_core/util/textureGeneration/MaskHelper.h"

namespace qrn::card_games::client_core {

ScratchBuffer::ScratchBuffer(int width, int height, int count)
    : _buffers(count, platform::Picture(width, height)) {}

void ScratchBuffer::clear() {
    for (platform::Picture& picture : _buffers)
        picture.fill(0);
}

// The pictures are created in one size, so the area of the first fits both target and mask.
void ScratchBuffer::applyMask(int from, int to) {
    MaskHelper::applyBitmapMask(buffer(to), buffer(from), area());
}

} // namespace qrn::card_games::client_core
