/*
 * Renders a face's script in a scratch buffer and copies the finished picture from buffer 0 to the
 * frame's place on the sheet.
 */
#include "card_games/client_core/util/textureGeneration/GeneratedCardFace.h"

#include "card_games/client_core/util/textureGeneration/ScratchBuffer.h"

namespace qrn::card_games::client_core {

void GeneratedCardFace::writeTo(platform::Picture& sheet, const SpriteSheetFrame& frame,
                                RenderStack& renderStack, ScratchBuffer* buffer) const {
    // This buffer is made for one call alone. A caller with many faces of one size saves the
    // allocations by passing its own.
    if (!buffer) {
        ScratchBuffer ownBuffer(static_cast<int>(frame.width), static_cast<int>(frame.height),
                                GeneratedDeckFormat::BUFFER_COUNT);
        return writeTo(sheet, frame, renderStack, &ownBuffer);
    }
    _format.renderScript.render(*buffer, &renderStack, &_assets.sampleCollection());
    sheet.copy(buffer->buffer(0), static_cast<int>(frame.x), static_cast<int>(frame.y));
}

} // namespace qrn::card_games::client_core
