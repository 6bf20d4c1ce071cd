#pragma once

#include "card_games/client_core/util/textureGeneration/DeckStyle.h"
#include "card_games/client_core/util/textureGeneration/GeneratedDeckFormat.h"

namespace qrn::card_games::client_core {

// What the face formats share: the numbering, the blank card, the back and the names of the pieces.
// Suits are 0 spades, 1 hearts, 2 diamonds and 3 clubs; values run from 0, the ace, to 12, the king.
class FaceFormat {
public:
    static constexpr int SUIT_COUNT = 4;
    static constexpr int VALUE_COUNT = 13;
    static constexpr int BACK_INDEX = SUIT_COUNT * VALUE_COUNT;

    // 0 for black, 1 for red.
    static int suitColor(int suit) { return (suit >> 1) ^ (suit & 1); }
    // Scales, then rotates, then moves.
    static platform::Matrix composeMatrix(double x, double y, double rotation, double scaleX, double scaleY);
    static GeneratedCardFaceFormat generatedBackFace(const DeckParams& options);

protected:
    // A piece on a front face, drawn in its own proportions.
    struct Mark {
        std::string piece;
        platform::Matrix placement;
        int variant = 0;
    };
    using FrontFaceMaker = GeneratedCardFaceFormat(int value, int suit, const DeckParams& options);

    static GeneratedDeckFormat deckOf(FrontFaceMaker& frontFace, const DeckParams& options);
    // The blank card with the marks on it, cut to its outline.
    static GeneratedCardFaceFormat frontFaceOf(const std::vector<Mark>& marks);
    static std::string valuePiece(int value, int suit);
    static std::string suitPiece(int suit);
};

} // namespace qrn::card_games::client_core
