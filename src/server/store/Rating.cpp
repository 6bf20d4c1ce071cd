/*
 * Computes new Elo ratings from the ranks and old ratings of one game, without touching the
 * database.
 */
#include "server/store/Rating.h"

#include <cmath>

namespace server::rating {

namespace {

// A lead of this many points makes a win ten times as likely as a loss.
constexpr double TENFOLD_LEAD = 400;

double expectedScore(const Finisher& player, const Finisher& opponent) {
    // Equal ratings give 0.5; a lead of 400 gives 1 / 1.1, about 0.91.
    return 1 / (1 + std::pow(10, (opponent.rating - player.rating) / TENFOLD_LEAD));
}

double actualScore(const Finisher& player, const Finisher& opponent) {
    if (player.rank == opponent.rank)
        return 0.5;
    return player.rank < opponent.rank ? 1 : 0;
}

} // namespace

std::vector<double> afterGame(const std::vector<Finisher>& finishers) {
    // Four finishers make each duel worth 32 / 3, about 10.7, so three wins stay below 32. A lone
    // finisher has no duel and keeps his rating.
    const double weightOfDuel = MAX_CHANGE / (static_cast<double>(finishers.size()) - 1);
    std::vector<double> ratings;
    for (const Finisher& player : finishers) {
        double rating = player.rating;
        for (const Finisher& opponent : finishers)
            if (&opponent != &player)
                rating += weightOfDuel * (actualScore(player, opponent) - expectedScore(player, opponent));
        ratings.push_back(rating);
    }
    return ratings;
}

} // namespace server::rating
