#pragma once

#include "server/store/Account.h"

#include <optional>
#include <string>

namespace server {

class Player;

// One of the four places of a game.
struct Seat {
    static constexpr std::size_t PER_TABLE = 4;

    // None for a computer player.
    std::optional<AccountId> account;
    std::string name;
    // None for a computer player, and while the person is away.
    Player* player = nullptr;
    // How many expressions he has sent, and in which second of the epoch.
    int expressionCount = 0;
    double expressionSecond = 0;
};

} // namespace server
