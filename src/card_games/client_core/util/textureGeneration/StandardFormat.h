#pragma once

#include "card_games/client_core/util/textureGeneration/FaceFormat.h"

namespace qrn::card_games::client_core {

// The classic face: value and suit in two corners, with pips or a court figure between them.
class StandardFormat : public FaceFormat {
public:
    static GeneratedDeckFormat generatedDeckFormat(const DeckParams& options) {
        return deckOf(generatedFrontFace, options);
    }
    static GeneratedCardFaceFormat generatedFrontFace(int value, int suit, const DeckParams& options);
};

} // namespace qrn::card_games::client_core
