/*
 * Links a Game Center account by sending its id with the proof of identity. The signature covers
 * the id, the bundle id, the timestamp and the salt, so these must go out exactly as they were
 * signed, or the check fails.
 */
#include "card_games/client_core/services/LinkGameCenterService.h"

#include "card_games/client_core/Bootstrap.h"

namespace qrn::card_games::client_core {

LinkGameCenterService::LinkGameCenterService(const std::string& gameCenterId,
                                             const platform::IdentityVerificationData& proof, Options options)
    : LinkService({"link_game_center",
                   {
                       {"game_center_id", gameCenterId},
                       {"public_key_url", proof.publicKeyUrl},
                       {"salt", proof.salt},
                       {"signature", proof.signature},
                       {"timestamp", proof.timestamp},
                       {"bundle_id", Bootstrap::appIdentifier()},
                   }},
                  setting::GAME_CENTER_SIGN_IN, std::move(options)) {}

} // namespace qrn::card_games::client_core
