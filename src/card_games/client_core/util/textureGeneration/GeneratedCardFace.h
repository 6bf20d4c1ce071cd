#pragma once

#include "card_games/client_core/util/textureGeneration/DeckAssets.h"
#include "card_games/client_core/util/textureGeneration/GeneratedDeckFormat.h"
#include "card_games/client_core/util/textureGeneration/SpriteSheetLayout.h"

namespace qrn::card_games::client_core {

// A face's recipe bound to the pieces of a deck, ready to render. Both must outlive it.
class GeneratedCardFace {
public:
    static GeneratedCardFace generate(const GeneratedCardFaceFormat& format, const DeckAssets& assets) {
        return {format, assets};
    }

    // Replaces the pixels of the frame with the face. A given buffer must have the frame's size.
    void writeTo(platform::Picture& sheet, const SpriteSheetFrame& frame, RenderStack& renderStack,
                 ScratchBuffer* buffer = nullptr) const;

private:
    GeneratedCardFace(const GeneratedCardFaceFormat& format, const DeckAssets& assets)
        : _format(format), _assets(assets) {}

    const GeneratedCardFaceFormat& _format;
    const DeckAssets& _assets;
};

} // namespace qrn::card_games::client_core
