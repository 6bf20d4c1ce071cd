#include "Bench.h"
#include "card_games/client_core/decks/DeckBase.h"
#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/managers/DeckManager.h"
#include "card_games/client_core/util/textureGeneration/DeckLayout.h"
#include "platform/display/DisplayEngine.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Heap.h"
#include "support/TestApp.h"

#include <algorithm>

namespace bench {
namespace {

using qrn::card_games::client_core::AssetManager;
using qrn::card_games::client_core::DeckBase;
using qrn::card_games::client_core::DeckLayout;
using qrn::card_games::client_core::DeckManager;

constexpr int ROUNDS = 5;

// A deck that comes back without its faces, or another deck in its place, would make a fast figure of a
// failure.
void requireFaces(const std::shared_ptr<DeckBase>& deck) {
    if (!deck || deck->key() != DeckManager::DEFAULT_DECK)
        throw platform::Error("The standard deck did not load.");
    for (int face = 0; face < deck->definition().faceCount(); ++face)
        if (!AssetManager::instance().getTexture(DeckLayout::frameName(deck->key(), face)))
            throw platform::Error("The deck came without face " + std::to_string(face) + ".");
}

// As a player meets it: from the main menu of an application that has just started, with no piece parsed yet
// and no memory left over from an earlier deck.
double timeLoad(support::TestApp& app) {
    platform::heap::trim();
    platform::DisplayEngine::current().render();
    platform::DisplayEngine::current().finish();
    std::shared_ptr<DeckBase> loaded;
    bool answered = false;
    const Stopwatch watch;
    DeckManager::instance().loadDeck(
        DeckManager::DEFAULT_DECK,
        [&](const std::shared_ptr<DeckBase>& deck) {
            loaded = deck;
            answered = true;
        });
    app.advanceUntil([&] { return answered; });
    requireFaces(loaded);
    platform::DisplayEngine::current().finish();
    return watch.elapsedMs();
}

// The first round meets cold caches, and the best one shows what the code itself costs.
void reportRounds(std::string_view figure, const std::vector<double>& rounds) {
    report(std::string(figure) + "_first_ms", rounds.front());
    report(std::string(figure) + "_best_ms", std::ranges::min(rounds));
    report(std::string(figure) + "_ms", percentile(rounds, 0.5));
}

void measureDeck(const Arguments&) {
    platform::heap::growInHugePages();
    std::vector<double> generating;
    std::vector<double> reading;
    for (int round = 0; round < ROUNDS; ++round) {
        support::TestApp app({.width = 2048, .height = 1536});
        app.start();
        generating.push_back(timeLoad(app));
        app.restart();
        reading.push_back(timeLoad(app));
    }
    reportRounds("generate", generating);
    reportRounds("cached", reading);
}

const Benchmark DECK("deck", "generating the standard deck, and reading it from the cache", measureDeck);

} // namespace

} // namespace bench
