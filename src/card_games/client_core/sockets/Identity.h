#pragma once

#include "platform/runtime/Value.h"

#include <optional>

namespace qrn::card_games::client_core {

// Who the server says that the player is.
struct Identity {
    std::string playerId;
    std::string avatarKey;
    // The answer to a name change has none.
    std::optional<std::string> token;

    // These throw an Error for an answer that lacks the name or the token: storing it would lose the account
    // and the saved game. An avatar that this client does not know becomes the default one.
    static Identity fromValue(const platform::Value& answer);
    static Identity withoutTokenFrom(const platform::Value& answer);

    // Makes it the player's own, in the settings.
    void store() const;
};

} // namespace qrn::card_games::client_core
