/*
 * Renders a whole deck in its constructor: blank square sheets are made, then each face that has a
 * place in the layout is drawn into its area. The atlas descriptions come from the same layout,
 * which keeps them in step with the pictures.
 */
#include "card_games/client_core/decks/GeneratedDeck.h"

#include "card_games/client_core/managers/DeckManager.h"
#include "card_games/client_core/util/textureGeneration/RenderStack.h"
#include "card_games/client_core/util/textureGeneration/ScratchBuffer.h"

namespace qrn::card_games::client_core {

namespace {

std::vector<platform::Picture> renderSheets(const DeckLayout& layout, const DeckAssets& assets,
                                            const GeneratedDeckFormat& format) {
    std::vector<platform::Picture> sheets;
    while (std::ssize(sheets) < layout.sheetCount())
        sheets.emplace_back(layout.width(), layout.width());
    RenderStack stack;
    // One buffer of the size of a card serves all the faces in turn.
    ScratchBuffer buffer(layout.cardWidth(), layout.cardHeight(), format.bufferCount());
    for (int index = 0; index < format.faceCount(); ++index) {
        // A negative index means that the layout has no place for the face, which is then skipped.
        if (const int sheet = layout.getSheetIndexForCard(index); sheet >= 0) {
            GeneratedCardFace::generate(format.getCardFormat(index), assets)
                .writeTo(sheets[sheet], layout.getAreaForCard(index, sheet), stack, &buffer);
        }
    }
    return sheets;
}

int nominalSize(int renderedSize) {
    // Undoes the render scale and drops the fraction: 141 pixels at scale 2 give 70.
    return static_cast<int>(renderedSize / DeckManager::cardRenderScale());
}

} // namespace

GeneratedDeck::GeneratedDeck(const DeckDefinition& definition, const DeckLayout& layout,
                             const DeckAssets& assets, const GeneratedDeckFormat& format)
    : DeckBase(definition, renderSheets(layout, assets, format), layout.generateXML()),
      _cardWidth(nominalSize(layout.cardWidth())),
      _cardHeight(nominalSize(layout.cardHeight())) {}

} // namespace qrn::card_games::client_core
