#pragma once

#include "platform/runtime/Subscription.h"
#include "server/games/Seat.h"

#include <vector>

namespace server {

// The people who wait for a game. They get one as soon as they are four, or when the first of them has
// waited long enough; until then they are told the seconds that are left. The lobby owns one.
class WaitingLine {
public:
    using Handler = std::function<void(std::vector<Seat> people)>;

    WaitingLine(double waitSeconds, Handler ready);

    // Somebody who is waiting already keeps his place, and his older connection is closed.
    void add(const Account& account, Player& player);
    void remove(const Player& player);
    bool contains(AccountId account) const;

private:
    struct Place {
        Seat seat;
        double deadline = 0;
    };

    void update();
    void release();

    double _waitMs;
    Handler _ready;
    std::vector<Place> _places;
    platform::Subscription _nextUpdate;
};

} // namespace server
