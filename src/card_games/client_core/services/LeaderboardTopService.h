/*
 * Sends one command with the engine's name and leaves the answer to LeaderboardRow::listFrom,
 * which LeaderboardMeService uses too, so a change to that reader affects both.
 */
#pragma once

#include "card_games/client_core/services/LeaderboardRow.h"
#include "card_games/client_core/services/Service.h"
#include "card_games/client_core/sockets/GameSocket.h"

namespace qrn::card_games::client_core {

// Fetches the best players, from rank 1.
class LeaderboardTopService final : public Service<std::vector<LeaderboardRow>> {
public:
    explicit LeaderboardTopService(Options options = {})
        : Service({"leaderboard_top", {{"engine", ENGINE_NAME}}}, LeaderboardRow::listFrom,
                  std::move(options)) {}
};

} // namespace qrn::card_games::client_core
