#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {
class Value;
}

namespace qrn::card_games::client_core {

// What the scores screen shows of a player's recent games, local or online.
struct StatsRecord {
    struct Score {
        bool me = false;
        std::string name;
        int points = 0;
        int rank = 0;

        bool operator==(const Score&) const = default;
    };

    struct Game {
        std::vector<Score> scores;
    };

    double winningPercent = 0;
    double losingPercent = 0;
    // As it is shown: a number or a word. Local statistics have none.
    std::optional<std::string> rank;
    // Newest first.
    std::vector<Game> results;

    // Reads the server's answer. Throws an Error for a record of another shape.
    static StatsRecord fromValue(const platform::Value& record);
};

} // namespace qrn::card_games::client_core
