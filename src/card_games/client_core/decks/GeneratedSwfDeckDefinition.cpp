/*
 * Loads the deck movie and hands the pieces extracted from it to the callback, or null if the
 * loading fails.
 */
#include "card_games/client_core/decks/GeneratedSwfDeckDefinition.h"

#include "card_games/client_core/managers/AssetManager.h"
#include "platform/graphics/VectorMovie.h"

namespace qrn::card_games::client_core {

void GeneratedSwfDeckDefinition::loadAssets(AssetsCallback callback) const {
    const auto loaded = [callback](const std::shared_ptr<platform::VectorMovie>& movie) {
        DeckAssets assets;
        assets.extract(*movie);
        // The pieces are local to this handler, so the callback must not keep the pointer.
        callback(&assets);
    };
    AssetManager::instance().loadLocalSwf(params().asset, loaded, [callback] { callback(nullptr); });
}

} // namespace qrn::card_games::client_core
