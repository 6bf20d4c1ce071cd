#pragma once

#include "card_games/client_core/services/AccountAnswer.h"
#include "card_games/client_core/services/Service.h"

namespace qrn::card_games::client_core {

// Asks for another name and avatar, and stores those that the server answers with, also when it refuses.
class ChangeService final : public Service<AccountAnswer> {
public:
    // In seconds, for connecting and for the answer each. The player is watching a spinner meanwhile.
    static constexpr int NETWORK_TIMEOUT = 5;

    ChangeService(const std::string& newPlayerId, const std::string& newAvatarKey, Options options = {});

protected:
    void beforeSuccess() override;
};

} // namespace qrn::card_games::client_core
