#pragma once

#include "card_games/client_core/decks/GeneratedDeckDefinition.h"

namespace qrn::card_games::client_core {

// A style whose pieces are the named children of the deck movie in its parameter `asset`.
class GeneratedSwfDeckDefinition : public GeneratedDeckDefinition {
public:
    using GeneratedDeckDefinition::GeneratedDeckDefinition;

protected:
    void loadAssets(AssetsCallback callback) const override;
};

} // namespace qrn::card_games::client_core
