#pragma once

#include "card_games/client_core/services/LeaderboardRow.h"
#include "card_games/client_core/services/Service.h"
#include "card_games/client_core/sockets/GameSocket.h"

namespace qrn::card_games::client_core {

// Fetches the player's own row of the leaderboard with its neighbours.
class LeaderboardMeService final : public Service<std::vector<LeaderboardRow>> {
public:
    explicit LeaderboardMeService(Options options = {})
        : Service({"leaderboard_me", {{"engine", ENGINE_NAME}}}, LeaderboardRow::listFrom,
                  std::move(options)) {}
};

} // namespace qrn::card_games::client_core
