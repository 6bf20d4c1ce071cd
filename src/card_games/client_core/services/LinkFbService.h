#pragma once

#include "card_games/client_core/services/LinkService.h"

namespace qrn::card_games::client_core {

// Links a Facebook account. No setting marks it: Facebook itself knows who is logged in.
class LinkFbService final : public LinkService {
public:
    LinkFbService(const std::string& userId, const std::string& accessToken, Options options = {})
        : LinkService({"link_fb", {{"fb_id", userId}, {"fb_auth_token", accessToken}}}, std::nullopt,
                      std::move(options)) {}
};

} // namespace qrn::card_games::client_core
