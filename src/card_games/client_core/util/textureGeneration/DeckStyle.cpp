/*
 * Defines the built-in deck styles, which leave the face count, aspect ratio and offsets at the
 * defaults of DeckParams.
 */
#include "card_games/client_core/util/textureGeneration/DeckStyle.h"

namespace qrn::card_games::client_core {

// Styles may share a movie, as the first two do, but each needs its own preview name because cache
// files are named after it.
const std::vector<DeckStyle> EMBEDDED_DECKS{
    {"deckV1Standard/", "Deck V1 (Standard)", SWF_GENERATED_DECK, {"decks/v1", "standard", "v1standard"}},
    {"deckV1Simplified/",
     "Deck V1 (Simplified)",
     SWF_GENERATED_DECK,
     {"decks/v1", "simplified", "v1simplified"}},
    {"deckMorrinSimplified/",
     "Morrin Deck (Simplified)",
     SWF_GENERATED_DECK,
     {"decks/morrin", "simplified", "morrinsimplified"}},
    {"deckStarterSimplified/",
     "Starter Deck (Simplified)",
     SWF_GENERATED_DECK,
     {"decks/starter", "simplified", "startersimplified"}},
};

} // namespace qrn::card_games::client_core
