/*
 * Works out the sheet layout afresh on each call from the deck manager's present sizes.
 */
#include "card_games/client_core/decks/DeckDefinition.h"

#include "card_games/client_core/managers/DeckManager.h"

namespace qrn::card_games::client_core {

DeckLayout DeckDefinition::layout() const {
    const DeckManager& decks = DeckManager::instance();
    // The fraction is cut off: scale 2, height 101 and ratio 0.7 give 141.
    const auto cellWidth = static_cast<int>(decks.cardRenderScale() * decks.cardHeight() * aspectRatio());
    return DeckLayout::createLayoutForSize(_key, faceCount(), decks.deckSheetSize(), cellWidth,
                                           decks.cardRenderHeight());
}

} // namespace qrn::card_games::client_core
