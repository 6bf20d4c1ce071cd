#pragma once

#include "server/games/GameOptions.h"
#include "server/games/Table.h"
#include "server/games/WaitingLine.h"

#include <deque>
#include <unordered_map>

namespace server {

// Brings players to tables and remembers who sits where, whether he is connected or not. It owns the tables
// until their games are over. The server owns one.
class Lobby {
public:
    Lobby(const GameOptions& options, ScoreStore& scores);

    // Back to his seat if he has one, and otherwise into the line.
    void join(const Account& account, Player& player);
    // The player's connection has closed.
    void leave(AccountId account, const Player& player);

    bool isWaiting(AccountId account) const { return _line.contains(account); }
    bool isSeated(AccountId account) const { return _tables.contains(account); }
    Table* tableOf(AccountId account) const;

private:
    Rules& rulesWithRoom();
    void openTable(std::vector<Seat> seats);
    void closeTable(Table& table);

    GameOptions _options;
    ScoreStore& _scores;
    std::deque<Rules> _interpreters;
    WaitingLine _line;
    std::unordered_map<AccountId, std::shared_ptr<Table>> _tables;
};

} // namespace server
