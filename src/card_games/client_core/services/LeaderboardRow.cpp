/*
 * Reads leaderboard rows from an answer, with no defaults for rank, name and rating, unlike the
 * reader of error reports.
 */
#include "card_games/client_core/services/LeaderboardRow.h"

#include "platform/runtime/Numbers.h"

namespace qrn::card_games::client_core {

using platform::Value;

std::vector<LeaderboardRow> LeaderboardRow::listFrom(const Value& answer) {
    std::vector<LeaderboardRow> rows;
    for (const Value& row : answer.asList()) {
        // Comes as text or as a number; text such as UNRANKED is kept as it is.
        const Value& rank = row["player_rank"];
        rows.push_back({.playerRank = rank.isText() ? rank.asText() : platform::formatNumber(rank.asNumber()),
                        .name = row["name"].asText(),
                        .rating = row["rating"].asNumber(),
                        .me = row["me"].isTruthy()});
    }
    return rows;
}

} // namespace qrn::card_games::client_core
