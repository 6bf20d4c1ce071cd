/*
 * Brings people from the waiting line to tables. The line hands over a group of seats, computer
 * players fill those that are missing, and the table is entered in a map under the account of each
 * person until its game is over. That map decides what joining and leaving mean: an account found
 * in it is passed to its table, any other to the line.
 */
#include "server/games/Lobby.h"

#include "server/games/ComputerPlayers.h"

#include <algorithm>

namespace server {

Lobby::Lobby(const GameOptions& options, ScoreStore& scores)
    : _options(options),
      _scores(scores),
      _interpreters(1),
      _line(options.queueWait, [this](std::vector<Seat> people) { openTable(std::move(people)); }) {}

void Lobby::join(const Account& account, Player& player) {
    if (Table* table = tableOf(account.id))
        table->rejoin(account.id, player);
    else
        _line.add(account, player);
}

void Lobby::leave(AccountId account, const Player& player) {
    if (Table* table = tableOf(account))
        table->leave(player);
    else
        _line.remove(player);
}

Table* Lobby::tableOf(AccountId account) const {
    const auto found = _tables.find(account);
    return found == _tables.end() ? nullptr : found->second.get();
}

// Growing a deque at its end leaves the existing elements where they are, so references given to
// earlier tables stay valid.
Rules& Lobby::rulesWithRoom() {
    const auto found = std::ranges::find_if(_interpreters, &Rules::hasRoom);
    return found == _interpreters.end() ? _interpreters.emplace_back() : *found;
}

void Lobby::openTable(std::vector<Seat> seats) {
    // Two people get Bot1 and Bot2 as company. There are three computer players for four seats, so
    // at least one seat must come from the line, or at() would throw.
    for (std::size_t next = 0; seats.size() < Seat::PER_TABLE; ++next)
        seats.push_back({.name = std::string(COMPUTER_PLAYERS.at(next).name)});
    const auto table = std::make_shared<Table>(std::move(seats), rulesWithRoom(), _scores,
                                               [this](Table& over) { closeTable(over); });
    // Entered before the start, so that tableOf() already finds the table for anything the start
    // sets off. Computer players have no account and get no entry.
    for (const Seat& seat : table->seats())
        if (seat.account)
            _tables[*seat.account] = table;
    table->start(_options);
}

// The lobby may hold the last references to the table, so one is kept until its seats have been let go.
void Lobby::closeTable(Table& table) {
    const std::shared_ptr<platform::Disposable> closing = table.shared_from_this();
    for (const Seat& seat : table.seats())
        if (seat.account)
            _tables.erase(*seat.account);
    table.dispose();
}

} // namespace server
