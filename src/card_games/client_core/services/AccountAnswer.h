#pragma once

#include "card_games/client_core/sockets/Identity.h"

namespace qrn::card_games::client_core {

// The answer to a name change or a link: whether it was granted, and who the player is now either way.
struct AccountAnswer {
    bool success = false;
    Identity identity;
};

} // namespace qrn::card_games::client_core
