/*
 * Plays the computer opponent through a Lua script at five levels. It reports one result per level
 * and, at the end, the slowest of their 99th percentile decision times.
 */
#include "Bench.h"
#include "com/varden/plindle/Plindle.h"
#include "rules_scripts/RulesScripts.h"
#include "support/TestLoop.h"

#include <fmt/core.h>

namespace bench {

// opponents.lua
platform::EmbeddedFiles benchScripts();

namespace {

using com::varden::plindle::Plindle;

constexpr int DEFAULT_HAND_COUNT = 2000;

void measureOpponents(const Arguments& arguments) {
    // A count that is not a number throws here, and main prints the error.
    const int handCount = arguments.empty() ? DEFAULT_HAND_COUNT : std::stoi(arguments.front());
    const support::TestLoop loop;
    rules_scripts::registerRulesScripts();
    // The script has to be registered before the `require` below looks for it.
    Plindle::addAssetAsFile("opponents.lua", *benchScripts().begin());
    Plindle lua;
    lua.eval("measure = require 'opponents'");

    double slowestP99 = 0;
    for (const int level : {1, 3, 5, 7, 9}) {
        // The script answers with a list: the result against the duckers first, then the decision
        // time.
        const platform::Value figures = lua.call("measure", {level, handCount});
        report(fmt::format("level{}_vs_duckers", level), figures.asList().at(0).asNumber());
        slowestP99 = std::max(slowestP99, figures.asList().at(1).asNumber());
    }
    report("decision_ms_p99", slowestP99);
}

const Benchmark OPPONENTS("opponents", "[HANDS] the computer opponent against three plain duckers",
                          measureOpponents);

} // namespace
} // namespace bench
