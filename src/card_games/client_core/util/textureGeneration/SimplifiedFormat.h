#pragma once

#include "card_games/client_core/util/textureGeneration/FaceFormat.h"

namespace qrn::card_games::client_core {

// A face for small screens: one large value, the suit below it, and half of a large suit sign at the right
// edge.
class SimplifiedFormat : public FaceFormat {
public:
    static GeneratedDeckFormat generatedDeckFormat(const DeckParams& options) {
        return deckOf(generatedFrontFace, options);
    }
    static GeneratedCardFaceFormat generatedFrontFace(int value, int suit, const DeckParams& options);
};

} // namespace qrn::card_games::client_core
