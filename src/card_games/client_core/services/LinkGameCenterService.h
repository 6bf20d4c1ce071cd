/*
 * Declares a link service built from a Game Center id and its verification data; reading the
 * answer and storing the identity are inherited from LinkService.
 */
#pragma once

#include "card_games/client_core/services/LinkService.h"
#include "platform/kits/IdentityVerificationData.h"

namespace qrn::card_games::client_core {

// Links a Game Center player.
class LinkGameCenterService final : public LinkService {
public:
    LinkGameCenterService(const std::string& gameCenterId, const platform::IdentityVerificationData& proof,
                          Options options = {});
};

} // namespace qrn::card_games::client_core
