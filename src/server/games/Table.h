#pragma once

#include "platform/runtime/Disposable.h"
#include "server/games/Rules.h"
#include "server/games/TickClock.h"

namespace server {

class ScoreStore;

// One game, from the first deal to its recorded result. The rules scripts play it; the table gives them the
// time and the players' moves, and gives each player the entries that he may see. It plays to its end whoever
// is connected. The lobby owns it.
class Table : public platform::Disposable {
public:
    static constexpr int MAX_TIMEOUTS_IN_A_ROW = 3;
    // More than a hand can tap; a flood would otherwise be echoed to the whole table.
    static constexpr int MAX_EXPRESSIONS_PER_SECOND = 5;

    // `over` is called once: when the result is recorded, or when an error has ended the game.
    Table(std::vector<Seat> seats, Rules& rules, ScoreStore& scores, std::function<void(Table&)> over);

    const std::vector<Seat>& seats() const { return _seats; }

    void start(const GameOptions& options);
    // Closes the connection that held the seat, if one did.
    void rejoin(AccountId account, Player& player);

    // These do nothing for a player who does not hold a seat.
    void leave(const Player& player);
    void move(const Player& player, const platform::Value& command);
    void express(const Player& player, const std::string& expression);

private:
    void onDispose() override;

    Seat* seatOf(const Player& player);
    void play(const std::function<Rules::Outcome(int ticks)>& step);
    void record(const platform::Value& result);
    void publish(const Rules::Entries& entries);
    void abandon(const std::exception& error);

    const std::string _uuid;
    std::vector<Seat> _seats;
    Rules& _rules;
    ScoreStore& _scores;
    std::function<void(Table&)> _over;
    TickClock _clock;
};

} // namespace server
