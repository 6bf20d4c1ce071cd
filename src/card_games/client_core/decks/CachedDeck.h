/*
 * Supplies a deck from ready-made sheets and a known card height, from which the width is derived.
 */
#pragma once

#include "card_games/client_core/decks/DeckBase.h"

namespace qrn::card_games::client_core {

// A deck whose sheets were read back from the disk cache.
class CachedDeck : public DeckBase {
public:
    CachedDeck(const DeckDefinition& definition, std::vector<platform::Picture> sheets,
               std::vector<platform::XmlElement> descriptions, int cardHeight)
        : DeckBase(definition, std::move(sheets), std::move(descriptions)), _cardHeight(cardHeight) {}

    // The sheets came from the cache, so writing them back would be wasted work.
    bool shouldCache() const override { return false; }
    // The cast drops the fraction: height 100 and ratio 0.715 give 71.
    int cardWidth() const override { return static_cast<int>(_cardHeight * definition().aspectRatio()); }
    int cardHeight() const override { return _cardHeight; }

private:
    int _cardHeight;
};

} // namespace qrn::card_games::client_core
