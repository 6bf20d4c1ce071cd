/*
 * Builds a deck in two steps: a subclass supplies the pieces, then the faces are rendered in one
 * go, with the layout for the card size at that moment.
 */
#include "card_games/client_core/decks/GeneratedDeckDefinition.h"

#include "card_games/client_core/decks/GeneratedDeck.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Trace.h"

namespace qrn::card_games::client_core {

void GeneratedDeckDefinition::createDeck(DeckCallback callback) const {
    // Holds a bare pointer to this definition, which must outlive the loading.
    loadAssets([this, callback = std::move(callback)](const DeckAssets* assets) {
        callback(assets ? generate(*assets) : nullptr);
    });
}

std::shared_ptr<DeckBase> GeneratedDeckDefinition::generate(const DeckAssets& assets) const {
    try {
        return std::make_shared<GeneratedDeck>(*this, layout(), assets,
                                               GeneratedDeckFormat::forStyle(params()));
    } catch (const platform::Error& error) {
        // An error in the layout, the recipes or the rendering ends here, so the caller gets null.
        platform::trace("Failed to render deck '{}': {}", key(), error.what());
        return nullptr;
    }
}

} // namespace qrn::card_games::client_core
