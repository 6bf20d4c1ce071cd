#pragma once

#include "card_games/client_core/services/Service.h"
#include "card_games/client_core/sockets/GameSocket.h"

namespace qrn::card_games::client_core {

// Asks whether the player has an online game to go back to.
class CheckService final : public Service<bool> {
public:
    explicit CheckService(Options options = {})
        : Service(
              {"check", {{"engine", ENGINE_NAME}}},
              [](const platform::Value& answer) { return answer.isTruthy(); }, std::move(options)) {}
};

} // namespace qrn::card_games::client_core
