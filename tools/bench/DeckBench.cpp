#include "Bench.h"
#include "card_games/client_core/managers/DeckManager.h"
#include "platform/display/DisplayEngine.h"
#include "support/TestApp.h"

namespace bench {
namespace {

using qrn::card_games::client_core::DeckManager;

constexpr int ROUNDS = 5;

double timeLoad(support::TestApp& app, bool allowCached) {
    bool loaded = false;
    const Stopwatch watch;
    DeckManager::instance().loadDeck(
        DeckManager::DEFAULT_DECK, [&](const auto&) { loaded = true; }, true, allowCached);
    app.advanceUntil([&] { return loaded; });
    platform::DisplayEngine::current().finish();
    return watch.elapsedMs();
}

void measureDeck(const Arguments&) {
    std::vector<double> generating;
    std::vector<double> reading;
    for (int round = 0; round < ROUNDS; ++round) {
        // A new application each time, so that no piece has been parsed before.
        support::TestApp app({.width = 2048, .height = 1536});
        app.startManagers();
        generating.push_back(timeLoad(app, false));
        reading.push_back(timeLoad(app, true));
    }
    report("generate_ms", percentile(generating, 0.5));
    report("cached_ms", percentile(reading, 0.5));
}

const Benchmark DECK("deck", "generating the standard deck, and reading it from the cache", measureDeck);

} // namespace

} // namespace bench
