/*
 * Answers requests from the stores and shapes the results into the maps and lists that the client
 * gets. Params come from outside, so only a limited number of list items is looked at, and a value
 * of the wrong type falls back to a default. The caller's account picks out his own data and marks
 * his own rows. Nearly everything here is a lookup; change() also consults the lobby, because an
 * account must stay as it is while its owner waits or plays.
 */
#include "server/Services.h"

#include "server/Now.h"
#include "server/games/Lobby.h"
#include "server/store/ScoreStore.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace server {

using platform::Value;

namespace {

// A client's queue holds 11.
constexpr std::size_t MAX_REPORTS_AT_ONCE = 16;
// A table seats 4.
constexpr std::size_t MAX_AVATARS_AT_ONCE = 16;
// Shown on the leaderboards for a standing without a rank; scores() gives null in that case.
constexpr const char* UNRANKED = "T.B.D.";

// The span points into the list, so it must not outlive the value passed in. A value that is no
// list gives an empty span. Of 20 items with a limit of 16, the last 4 are ignored without an
// error.
std::span<const Value> firstOf(const Value& list, std::size_t limit) {
    const Value::List& items = list.listOrEmpty();
    return {items.data(), std::min(items.size(), limit)};
}

// The fallback of numberOr() covers a value that is missing or no number. NaN and the infinities
// do count as numbers, so they need the check of their own.
double finiteOrZero(const Value& value) {
    const double number = value.numberOr(0);
    return std::isfinite(number) ? number : 0;
}

// A field that is missing or has the wrong type does not spoil the report: one with nothing but a
// message is kept, with 0 and empty texts for the rest.
ErrorReport errorReportOf(const Value& report) {
    return {.clientTime = finiteOrZero(report["clientTime"]),
            .timezoneOffset = report["timezoneOffset"].intOr(0),
            .playerId = report["playerId"].textOr(""),
            .errorId = report["errorId"].intOr(0),
            .message = report["message"].textOr(""),
            .stackTrace = report["stackTrace"].textOr(""),
            .capabilities = report["capabilities"].textOr(""),
            .version = report["version"].textOr("")};
}

// Only the player's own rank counts, so a first place shared with someone else would be a win too.
bool isWonBy(const GameScores& game, AccountId player) {
    return std::ranges::any_of(
        game, [=](const Score& score) { return score.account == player && score.rank == 1; });
}

Value resultOf(const GameScores& game, AccountId caller) {
    Value::List scores;
    for (const Score& score : game)
        scores.push_back(Value::Map{{"me", score.account == caller},
                                    {"name", score.name},
                                    {"points", score.points},
                                    {"rank", score.rank}});
    return Value::Map{{"scores", scores}};
}

// A standing without a rank keeps its row. The rating is rounded to a whole number, so 1499.6 is
// shown as 1500.
Value rowsOf(const std::vector<Standing>& standings, AccountId caller) {
    Value::List rows;
    for (const Standing& standing : standings)
        rows.push_back(Value::Map{{"player_rank", standing.rank ? Value(*standing.rank) : Value(UNRANKED)},
                                  {"name", standing.name},
                                  {"rating", std::round(standing.rating)},
                                  {"me", standing.account == caller}});
    return rows;
}

} // namespace

Services::Services(Database& database, Accounts& accounts, ScoreStore& scores, const Lobby& lobby)
    : _news(database), _errorReports(database), _accounts(accounts), _scores(scores), _lobby(lobby) {}

Value Services::news() const {
    const std::vector<Article> latest = _news.latest();
    Value::List articles;
    for (const Article& article : latest)
        articles.push_back(Value::Map{{"date", article.date}, {"text", article.text}});
    // Taking the front as the latest relies on the store giving the newest article first. With no
    // articles the id is 0.
    return Value::Map{{"news", articles}, {"latest_article_id", latest.empty() ? 0 : latest.front().id}};
}

Value Services::latestArticleId() const {
    return Value::Map{{"latest_article_id", _news.latestId()}};
}

Value Services::storeErrorReports(const Value& params) {
    std::vector<ErrorReport> reports;
    // The limit applies before the maps are picked out, so an item of another type uses up one of
    // the 16 places.
    for (const Value& report : firstOf(params["exceptions"], MAX_REPORTS_AT_ONCE))
        if (report.isMap())
            reports.push_back(errorReportOf(report));
    // The whole batch gets one time from the server's clock, besides the time that each report
    // claims for itself.
    _errorReports.add(reports, now());
    return true;
}

// The account is read at each call, so the name and avatar are the current ones; only the token is
// taken from the identity.
Value::Map Services::describe(const Identity& identity) const {
    const Account account = _accounts.byId(identity.account);
    return {{"player_id", account.name}, {"token", identity.token}, {"avatar_key", account.avatar}};
}

// A game knows its players by name from the moment they ask for one.
Value Services::change(AccountId caller, const Value& params) {
    const Account wish{caller, params["new_player_id"].textOr(""), params["new_avatar_key"].textOr("")};
    // The order matters: for a caller who waits or sits at a table, && stops before
    // accounts.change() is tried, so nothing is altered.
    const bool success = !_lobby.isWaiting(caller) && !_lobby.isSeated(caller) && _accounts.change(wish);
    // Read back whether or not the change succeeded, so that after a refusal the client learns
    // which name and avatar still hold.
    const Account account = _accounts.byId(caller);
    return Value::Map{{"success", success}, {"player_id", account.name}, {"avatar_key", account.avatar}};
}

Value Services::avatars(const Value& params) const {
    Value::Map avatars;
    for (const Value& name : firstOf(params["player_ids"], MAX_AVATARS_AT_ONCE))
        if (name.isText())
            avatars.set(name.asText(), _accounts.avatarOf(name.asText()));
    return Value::Map{{"avatars", avatars}};
}

Value Services::scores(AccountId caller) const {
    Value::List results;
    double wins = 0;
    for (const GameScores& game : _scores.history(caller)) {
        results.push_back(resultOf(game, caller));
        wins += isWonBy(game, caller) ? 1 : 0;
    }
    // One win in three games gives about 33.3 here and 66.7 for the losses. With no games both are
    // 0: that avoids a division by zero here, and below it keeps the losing share from coming out
    // as 100.
    const double winningPercent = results.empty() ? 0 : 100 * wins / static_cast<double>(results.size());
    const std::optional<int> rank = _scores.standing(caller).rank;
    return Value::Map{{"winning_percent", winningPercent},
                      {"losing_percent", results.empty() ? 0 : 100 - winningPercent},
                      {"rank", rank ? Value(*rank) : Value()},
                      {"results", results}};
}

Value Services::clearScores(AccountId caller) {
    _scores.clearHistory(caller);
    return true;
}

Value Services::leaderboardTop(AccountId caller) const {
    return rowsOf(_scores.top(), caller);
}

Value Services::leaderboardAround(AccountId caller) const {
    return rowsOf(_scores.around(caller), caller);
}

} // namespace server
