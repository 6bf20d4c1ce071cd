#pragma once

#include "card_games/client_core/engine/StatsRecord.h"
#include "card_games/client_core/services/Service.h"
#include "card_games/client_core/sockets/GameSocket.h"

namespace qrn::card_games::client_core {

// Fetches the statistics of the player's online games.
class ScoresService final : public Service<StatsRecord> {
public:
    explicit ScoresService(Options options = {})
        : Service({"scores", {{"engine", ENGINE_NAME}}}, StatsRecord::fromValue, std::move(options)) {}
};

} // namespace qrn::card_games::client_core
