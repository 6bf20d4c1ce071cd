/*
 * Records finished games and answers the history and leaderboard queries. Recording writes the
 * game, its scores and the new ratings in one transaction. Ranks are not stored but worked out
 * from the ratings on each request, once by counting the players ahead and once by position in a
 * sorted page. Both ways must use the same order and the same minimum of games, or a player's own
 * rank would differ from his row on the page.
 */
#include "server/store/ScoreStore.h"

#include "server/store/Query.h"
#include "server/store/Rating.h"

#include <algorithm>

namespace server {

void ScoreStore::record(const std::string& uuid, const GameScores& scores, double now) {
    WriteTransaction transaction(_database);
    Query(_database, "INSERT INTO games (uuid, ended_at) VALUES (?, ?)", uuid, now).exec();
    // Read before the scores go in, since they refer to the game by this id.
    const std::int64_t game = _database.sql().getLastInsertRowid();
    for (const Score& score : scores)
        insertScore(game, score);
    updateRatings(scores);
    transaction.commit();
}

void ScoreStore::insertScore(std::int64_t game, const Score& score) {
    // The plain marks are parameters 1 to 4 and :account is the fifth. Left unbound, it is stored
    // as null.
    Query insert(_database,
                 "INSERT INTO scores (game_id, name, points, rank, account_id) VALUES (?, ?, ?, ?, :account)",
                 game, score.name, score.points, score.rank);
    if (score.account)
        insert.bind(":account", *score.account);
    insert.exec();
}

void ScoreStore::updateRatings(const GameScores& scores) {
    std::vector<rating::Finisher> finishers;
    // Every old rating is read before the first new one is written, so all duels are reckoned from
    // the ratings before the game.
    for (const Score& score : scores)
        finishers.push_back({score.account ? ratingOf(*score.account) : rating::INITIAL, score.rank});
    const std::vector<double> ratings = rating::afterGame(finishers);
    for (std::size_t i = 0; i < scores.size(); ++i) {
        // A computer player counts as an opponent at the initial rating, but his own result is
        // dropped.
        if (!scores[i].account)
            continue;
        // The first game inserts a row with a count of 1. Later ones hit the account's primary key
        // and replace the rating while adding to the stored count.
        Query(_database,
              "INSERT INTO ratings (account_id, rating, games_played) VALUES (?, ?, 1) "
              "ON CONFLICT DO UPDATE SET rating = excluded.rating, games_played = games_played + 1",
              *scores[i].account, ratings[i])
            .exec();
    }
}

double ScoreStore::ratingOf(AccountId account) const {
    Query query(_database, "SELECT rating FROM ratings WHERE account_id = ?", account);
    return query.executeStep() ? query.getColumn(0).getDouble() : rating::INITIAL;
}

std::vector<GameScores> ScoreStore::history(AccountId account) const {
    Query query(_database, "SELECT game_id FROM scores WHERE account_id = ? ORDER BY game_id DESC LIMIT ?",
                account, HISTORY_LENGTH);
    std::vector<GameScores> games;
    while (query.executeStep())
        games.push_back(scoresOf(query.getColumn(0).getInt64()));
    return games;
}

GameScores ScoreStore::scoresOf(std::int64_t game) const {
    Query query(_database,
                "SELECT account_id, name, points, rank FROM scores WHERE game_id = ? ORDER BY points, name",
                game);
    GameScores scores;
    while (query.executeStep()) {
        Score& score = scores.emplace_back();
        // Null stays an empty account, for a computer player as for one who cleared his history.
        if (!query.isColumnNull(0))
            score.account = query.getColumn(0).getInt64();
        score.name = query.getColumn(1).getString();
        score.points = query.getColumn(2).getInt();
        score.rank = query.getColumn(3).getInt();
    }
    return scores;
}

void ScoreStore::clearHistory(AccountId account) {
    Query(_database, "UPDATE scores SET account_id = NULL WHERE account_id = ?", account).exec();
}

Standing ScoreStore::standing(AccountId account) const {
    // The left join keeps an account that has no ratings row yet, which then reads as 1500 with 0
    // games.
    Query query(_database,
                "SELECT name, coalesce(rating, ?), coalesce(games_played, 0) "
                "FROM accounts LEFT JOIN ratings ON account_id = id WHERE id = ?",
                rating::INITIAL, account);
    // The id must belong to an account, since the columns below need a row.
    query.executeStep();
    Standing standing{account, query.getColumn(0).getString(), query.getColumn(1).getDouble(), std::nullopt};
    if (query.getColumn(2).getInt() >= GAMES_TO_BE_RANKED)
        standing.rank = rankOf(account, standing.rating);
    return standing;
}

int ScoreStore::rankOf(AccountId account, double rating) const {
    // Counts those ahead: a higher rating, or the same rating with a lower id. With 1600 for
    // account 9 and 1550 for accounts 3 and 7, account 7 has two ahead and is third.
    Query ahead(_database,
                "SELECT count(*) FROM ratings "
                "WHERE rating >= ?1 AND (rating > ?1 OR account_id < ?2) AND games_played >= ?3",
                rating, account, GAMES_TO_BE_RANKED);
    ahead.executeStep();
    return ahead.getColumn(0).getInt() + 1;
}

std::vector<Standing> ScoreStore::top() const {
    return ranks(1, TOP_LENGTH);
}

std::vector<Standing> ScoreStore::around(AccountId account) const {
    const Standing own = standing(account);
    if (!own.rank)
        return {own};
    // Rank 30 asks for 18 to 42, and rank 3 for 1 to 15. Past the last ranked player the page just
    // ends earlier.
    return ranks(std::max(1, *own.rank - NEIGHBOURS_EACH_SIDE), *own.rank + NEIGHBOURS_EACH_SIDE);
}

// The page is cut from the index alone, so that names are looked up only for the rows on it.
std::vector<Standing> ScoreStore::ranks(int first, int last) const {
    // Ranks 18 to 42 become LIMIT 25 OFFSET 17. The outer ORDER BY repeats the inner one because a
    // join need not keep the order of its subquery, and the loop below numbers the rows as they
    // come.
    Query query(
        _database,
        "SELECT id, name, rating FROM accounts JOIN (SELECT account_id, rating FROM ratings "
        "WHERE games_played >= ? ORDER BY rating DESC, account_id LIMIT ? OFFSET ?) ON id = account_id "
        "ORDER BY rating DESC, id",
        GAMES_TO_BE_RANKED, last - first + 1, first - 1);
    std::vector<Standing> standings;
    for (int rank = first; query.executeStep(); ++rank)
        standings.push_back({query.getColumn(0).getInt64(), query.getColumn(1).getString(),
                             query.getColumn(2).getDouble(), rank});
    return standings;
}

} // namespace server
