#pragma once

#include <map>
#include <string>

namespace qrn::card_games::client_core {

// An engine's answer to `getAvatars`.
struct AvatarsReply {
    // From player id to avatar key.
    std::map<std::string, std::string> avatars;
};

} // namespace qrn::card_games::client_core
