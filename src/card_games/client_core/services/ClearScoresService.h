#pragma once

#include "card_games/client_core/services/Service.h"
#include "card_games/client_core/sockets/GameSocket.h"

namespace qrn::card_games::client_core {

// Has the server forget the history of the player's online games.
class ClearScoresService final : public Service<Done> {
public:
    explicit ClearScoresService(Options options = {})
        : Service({"clear_scores", {{"engine", ENGINE_NAME}}}, Done::fromValue, std::move(options)) {}
};

} // namespace qrn::card_games::client_core
