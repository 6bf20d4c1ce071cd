#pragma once

#include "platform/runtime/Value.h"
#include "server/Accounts.h"
#include "server/store/ErrorReportStore.h"
#include "server/store/NewsStore.h"

namespace server {

class Lobby;
class ScoreStore;

// The requests that are answered on the spot, from their params to their results. Params of the wrong type
// count as missing. The server owns one.
class Services {
public:
    using Value = platform::Value;

    Services(Database& database, Accounts& accounts, ScoreStore& scores, const Lobby& lobby);

    Value news() const;
    Value latestArticleId() const;
    Value storeErrorReports(const Value& params);

    Value::Map describe(const Identity& identity) const;
    Value change(AccountId caller, const Value& params);
    Value avatars(const Value& params) const;

    Value scores(AccountId caller) const;
    Value clearScores(AccountId caller);
    Value leaderboardTop(AccountId caller) const;
    Value leaderboardAround(AccountId caller) const;

private:
    NewsStore _news;
    ErrorReportStore _errorReports;
    Accounts& _accounts;
    ScoreStore& _scores;
    const Lobby& _lobby;
};

} // namespace server
