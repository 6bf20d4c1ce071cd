#pragma once

#include "card_games/client_core/managers/Setting.h"
#include "card_games/client_core/services/AccountAnswer.h"
#include "card_games/client_core/services/Service.h"

namespace qrn::card_games::client_core {

// Ties an outside account to the player. It stores the identity that the server answers with, which is
// another one when that account already belongs to somebody.
class LinkService : public Service<AccountAnswer> {
protected:
    // The setting, if there is one, becomes true when the link is made.
    LinkService(ServiceRequest request, std::optional<Setting<bool>> signInSetting, Options options);

    void beforeSuccess() override;

private:
    std::optional<Setting<bool>> _signInSetting;
};

} // namespace qrn::card_games::client_core
