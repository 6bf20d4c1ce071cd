#pragma once

#include "card_games/client_core/decks/DeckDefinition.h"
#include "card_games/client_core/util/textureGeneration/DeckAssets.h"

namespace qrn::card_games::client_core {

// A style whose faces are rendered from pieces. Subclasses say where the pieces come from.
class GeneratedDeckDefinition : public DeckDefinition {
public:
    using DeckDefinition::DeckDefinition;

    void createDeck(DeckCallback callback) const override;

protected:
    using AssetsCallback = std::function<void(const DeckAssets*)>;

    // Calls back once: with the pieces, or with none when they cannot be loaded.
    virtual void loadAssets(AssetsCallback callback) const = 0;

private:
    std::shared_ptr<DeckBase> generate(const DeckAssets& assets) const;
};

} // namespace qrn::card_games::client_core
