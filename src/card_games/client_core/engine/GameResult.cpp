/*
 * Converts a game result to and from a record in which "ranking" maps player ids to rank and
 * points.
 */
#include "card_games/client_core/engine/GameResult.h"

#include "platform/runtime/Value.h"

#include <algorithm>

namespace qrn::card_games::client_core {

using platform::Value;

GameResult GameResult::fromValue(const Value& record) {
    // A missing "me" gives an empty id, whereas the ranking is required.
    GameResult result{.me = record["me"].textOr("")};
    for (const auto& [player, standing] : record["ranking"].asMap())
        result.ranking.push_back({player, standing["rank"].asInt(), standing["points"].asInt()});
    return result;
}

Value GameResult::toValue() const {
    Value::Map standings;
    for (const Standing& standing : ranking)
        standings.set(standing.player, Value::Map{{"rank", standing.rank}, {"points", standing.points}});
    return Value::Map{{"ranking", std::move(standings)}, {"me", me}};
}

const GameResult::Standing* GameResult::standingOf(const std::string& player) const {
    const auto found = std::ranges::find(ranking, player, &Standing::player);
    // Points into the ranking, so it holds only as long as that list is unchanged.
    return found != ranking.end() ? &*found : nullptr;
}

} // namespace qrn::card_games::client_core
