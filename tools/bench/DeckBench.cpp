#include "Bench.h"
#include "card_games/client_core/managers/DeckManager.h"
#include "platform/display/DisplayEngine.h"
#include "platform/runtime/Heap.h"
#include "support/TestApp.h"

namespace bench {
namespace {

using qrn::card_games::client_core::DeckManager;

constexpr int ROUNDS = 5;

// As a player meets it: from the main menu of an application that has just started, with no piece parsed yet
// and no memory left over from an earlier deck.
double timeLoad(support::TestApp& app) {
    platform::heap::trim();
    platform::DisplayEngine::current().render();
    platform::DisplayEngine::current().finish();
    bool loaded = false;
    const Stopwatch watch;
    DeckManager::instance().loadDeck(
        DeckManager::DEFAULT_DECK, [&](const auto&) { loaded = true; });
    app.advanceUntil([&] { return loaded; });
    platform::DisplayEngine::current().finish();
    return watch.elapsedMs();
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
    report("generate_ms", percentile(generating, 0.5));
    report("cached_ms", percentile(reading, 0.5));
}

const Benchmark DECK("deck", "generating the standard deck, and reading it from the cache", measureDeck);

} // namespace

} // namespace bench
