/*
 * Converts the server's statistics into a StatsRecord, one game at a time through readGame,
 * keeping the order in which the games arrive.
 */
#include "card_games/client_core/engine/StatsRecord.h"

#include "platform/runtime/Value.h"

namespace qrn::card_games::client_core {

using platform::Value;

namespace {

StatsRecord::Game readGame(const Value& record) {
    StatsRecord::Game game;
    for (const Value& score : record["scores"].asList()) {
        game.scores.push_back({.me = score["me"].isTruthy(),
                               .name = score["name"].asText(),
                               .points = score["points"].asInt(),
                               .rank = score["rank"].asInt()});
    }
    return game;
}

} // namespace

StatsRecord StatsRecord::fromValue(const Value& record) {
    StatsRecord stats{.winningPercent = record["winning_percent"].asNumber(),
                      .losingPercent = record["losing_percent"].asNumber()};
    // Left unset when null; otherwise a number and a word alike are kept as text.
    if (!record["rank"].isNull())
        stats.rank = record["rank"].toText();
    for (const Value& game : record["results"].asList()) {
        // The first null ends the list: a game, a null and another game give one result.
        if (game.isNull())
            break;
        stats.results.push_back(readGame(game));
    }
    return stats;
}

} // namespace qrn::card_games::client_core
