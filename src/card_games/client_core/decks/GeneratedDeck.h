#pragma once

#include "card_games/client_core/decks/DeckBase.h"
#include "card_games/client_core/util/textureGeneration/GeneratedCardFace.h"

namespace qrn::card_games::client_core {

// A deck that renders all its faces while it is made. It keeps only the result: the pieces and the recipes
// are not needed again.
class GeneratedDeck : public DeckBase {
public:
    GeneratedDeck(const DeckDefinition& definition, const DeckLayout& layout, const DeckAssets& assets,
                  const GeneratedDeckFormat& format);

    bool shouldCache() const override { return true; }
    int cardWidth() const override { return _cardWidth; }
    int cardHeight() const override { return _cardHeight; }

private:
    int _cardWidth;
    int _cardHeight;
};

} // namespace qrn::card_games::client_core
