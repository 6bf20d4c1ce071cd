/*
 * Sends the access token as the `google_auth_token` of a `link_google` command, and names the
 * setting that LinkService switches on after a successful link.
 */
#pragma once

#include "card_games/client_core/services/LinkService.h"

namespace qrn::card_games::client_core {

// Links a Google account.
class LinkGoogleService final : public LinkService {
public:
    explicit LinkGoogleService(const std::string& accessToken, Options options = {})
        : LinkService({"link_google", {{"google_auth_token", accessToken}}}, setting::GOOGLE_SIGN_IN,
                      std::move(options)) {}
};

} // namespace qrn::card_games::client_core
