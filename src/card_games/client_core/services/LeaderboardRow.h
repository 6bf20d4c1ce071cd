#pragma once

#include "platform/runtime/Value.h"

namespace qrn::card_games::client_core {

// One player on a leaderboard.
struct LeaderboardRow {
    // In place of the rank of a player who has none yet.
    static constexpr std::string_view UNRANKED = "T.B.D.";

    // As it is shown: a number, or UNRANKED.
    std::string playerRank;
    std::string name;
    double rating = 0;
    bool me = false;

    // Throws an Error for anything but a list of rows.
    static std::vector<LeaderboardRow> listFrom(const platform::Value& answer);

    bool operator==(const LeaderboardRow&) const = default;
};

} // namespace qrn::card_games::client_core
