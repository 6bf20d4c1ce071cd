/*
 * Composes a card front from three marks: the value, the suit at a fixed place and a second suit
 * sign. The other two placements and all three variants come from the deck's parameters.
 */
#include "card_games/client_core/util/textureGeneration/SimplifiedFormat.h"

namespace qrn::card_games::client_core {

namespace {

// In card units: a quarter of the card's width in from the left edge, halfway down.
const platform::Matrix SUIT_PLACEMENT_LEFT = FaceFormat::composeMatrix(-0.5, 0, 0, 0.45, 0.45);

} // namespace

GeneratedCardFaceFormat SimplifiedFormat::generatedFrontFace(int value, int suit, const DeckParams& options) {
    const auto valuePlacement = composeMatrix(options.valueOffsetX, options.valueOffsetY, 0,
                                              options.valueScaleX, options.valueScaleY);
    const auto pipPlacement =
        composeMatrix(options.pipOffsetX, options.pipOffsetY, 0, options.pipScaleX, options.pipScaleY);
    return frontFaceOf({
        {valuePiece(value, suit), valuePlacement, options.numeralVariant},
        {suitPiece(suit), SUIT_PLACEMENT_LEFT, options.suitVariant},
        {suitPiece(suit), pipPlacement, options.pipVariant},
    });
}

} // namespace qrn::card_games::client_core
