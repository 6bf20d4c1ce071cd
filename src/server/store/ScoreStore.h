#pragma once

#include "server/store/Account.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server {

class Database;

// How one player finished one game.
struct Score {
    // None for a computer player.
    std::optional<AccountId> account;
    std::string name;
    int points = 0;
    int rank = 0;
};

using GameScores = std::vector<Score>;

// One line of the leaderboard.
struct Standing {
    AccountId account = 0;
    std::string name;
    double rating = 0;
    // None until the player has finished enough games.
    std::optional<int> rank;
};

// The finished games in the database and the lifetime ratings that follow from them. The leaderboard is
// ordered by rating; of two equal players the older account comes first.
class ScoreStore {
public:
    static constexpr int HISTORY_LENGTH = 50;
    static constexpr int GAMES_TO_BE_RANKED = 5;
    static constexpr int TOP_LENGTH = 25;
    // With the player himself, as many rows as the top list has.
    static constexpr int NEIGHBOURS_EACH_SIDE = 12;

    explicit ScoreStore(Database& database) : _database(database) {}

    // The scores and the new ratings are committed together or not at all.
    void record(const std::string& uuid, const GameScores& scores, double now);

    // Newest game first, and within a game the fewest points first.
    std::vector<GameScores> history(AccountId account) const;
    // Leaves the rating, and the histories of those he played with.
    void clearHistory(AccountId account);

    Standing standing(AccountId account) const;
    std::vector<Standing> top() const;
    // The player among those ranked next to him, or alone while he has no rank.
    std::vector<Standing> around(AccountId account) const;

private:
    void insertScore(std::int64_t game, const Score& score);
    void updateRatings(const GameScores& scores);
    double ratingOf(AccountId account) const;
    GameScores scoresOf(std::int64_t game) const;
    int rankOf(AccountId account, double rating) const;
    std::vector<Standing> ranks(int first, int last) const;

    Database& _database;
};

} // namespace server
