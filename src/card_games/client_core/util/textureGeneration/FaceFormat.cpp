/*
 * Builds the render scripts for card faces. Each script draws into the face buffer, prepares a
 * card outline in a second one, and finally masks the face with it. `deckOf` gathers 52 fronts
 * from the given maker and adds the shared back.
 */
#include "card_games/client_core/util/textureGeneration/FaceFormat.h"

namespace qrn::card_games::client_core {

using platform::Matrix;

namespace {

constexpr int FACE = 0;
constexpr int OUTLINE = 1;

const Matrix FULL_CARD_PLACEMENT = Matrix::scaling(2, 2);
// The negative x scale mirrors left to right: the point (3, 4) goes to (-6, 8).
const Matrix REFLECTED_CARD_PLACEMENT = Matrix::scaling(-2, 2);

} // namespace

Matrix FaceFormat::composeMatrix(double x, double y, double rotation, double scaleX, double scaleY) {
    // The translation comes last, so x and y are neither scaled nor rotated.
    return Matrix::scaling(scaleX, scaleY).then(Matrix::rotation(rotation)).then(Matrix::translation(x, y));
}

GeneratedCardFaceFormat FaceFormat::generatedBackFace(const DeckParams&) {
    RenderScript script;
    script.setBufferCount(GeneratedDeckFormat::BUFFER_COUNT);
    script.pushInstruction(RenderInstruction::drawSample("backface", 0, FULL_CARD_PLACEMENT));
    // The mirrored background goes to the outline buffer only, where it serves as the mask.
    script.pushInstruction(
        RenderInstruction::drawSample("background", 0, REFLECTED_CARD_PLACEMENT, false, OUTLINE));
    script.pushInstruction(RenderInstruction::mask(OUTLINE, FACE));
    return {std::move(script)};
}

GeneratedDeckFormat FaceFormat::deckOf(FrontFaceMaker& frontFace, const DeckParams& options) {
    GeneratedDeckFormat deck(BACK_INDEX + 1);
    // Index 30 gives value 4 and suit 2, the five of diamonds; the back takes index 52.
    for (int index = 0; index < BACK_INDEX; ++index)
        deck.setCardFormat(index, frontFace(index % VALUE_COUNT, index / VALUE_COUNT, options));
    deck.setCardFormat(BACK_INDEX, generatedBackFace(options));
    return deck;
}

GeneratedCardFaceFormat FaceFormat::frontFaceOf(const std::vector<Mark>& marks) {
    RenderScript script;
    script.setBufferCount(GeneratedDeckFormat::BUFFER_COUNT);
    script.pushInstruction(RenderInstruction::drawSample("background", 0, FULL_CARD_PLACEMENT));
    // Copied before any mark is drawn, so the outline holds the blank card alone and cuts off
    // marks that reach past its edge.
    script.pushInstruction(RenderInstruction::copy(FACE, OUTLINE));
    for (const Mark& mark : marks)
        script.pushInstruction(RenderInstruction::drawSample(mark.piece, mark.variant, mark.placement, true));
    script.pushInstruction(RenderInstruction::mask(OUTLINE, FACE));
    return {std::move(script)};
}

// Piece names count values from 1: value 12 of suit 3 is "black_value_13", value 0 of suit 1 is
// "red_value_1".
std::string FaceFormat::valuePiece(int value, int suit) {
    return (suitColor(suit) == 0 ? "black_value_" : "red_value_") + std::to_string(value + 1);
}

std::string FaceFormat::suitPiece(int suit) {
    return "suit_" + std::to_string(suit);
}

} // namespace qrn::card_games::client_core
