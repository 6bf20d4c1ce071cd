#pragma once

#include <vector>

// Elo ratings for a game of several players, which counts as one duel between every two of them.
namespace server::rating {

// Where everybody starts, and where computer players stay.
constexpr double INITIAL = 1500;
// The most that one game can win or lose.
constexpr double MAX_CHANGE = 32;

struct Finisher {
    double rating = INITIAL;
    // 1 is best; equal ranks are a draw.
    int rank = 0;
};

// The new ratings, in the order of the finishers.
std::vector<double> afterGame(const std::vector<Finisher>& finishers);

} // namespace server::rating
