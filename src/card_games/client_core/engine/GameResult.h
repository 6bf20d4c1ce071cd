#pragma once

#include <string>
#include <vector>

namespace platform {
class Value;
}

namespace qrn::card_games::client_core {

// How a game ended.
struct GameResult {
    struct Standing {
        std::string player;
        // From 1; players with equal totals share a rank.
        int rank = 0;
        int points = 0;

        bool operator==(const Standing&) const = default;
    };

    // In the order in which the record listed the players.
    std::vector<Standing> ranking;
    // The local player's id. The engine sets it before anybody sees the result.
    std::string me;

    // Throws an Error for a record of another shape.
    static GameResult fromValue(const platform::Value& record);
    platform::Value toValue() const;

    // Null for a player who is not in the ranking.
    const Standing* standingOf(const std::string& player) const;

    bool operator==(const GameResult&) const = default;
};

} // namespace qrn::card_games::client_core
