/*
 * Sends the wanted name and avatar and reads the answer into a success flag and an identity. The
 * identity is stored in the hook before the success event, so listeners and the callback already
 * find the new one in place.
 */
#include "card_games/client_core/services/ChangeService.h"

namespace qrn::card_games::client_core {

namespace {

AccountAnswer readChange(const platform::Value& answer) {
    return {answer["success"].isTruthy(), Identity::withoutTokenFrom(answer)};
}

} // namespace

ChangeService::ChangeService(const std::string& newPlayerId, const std::string& newAvatarKey, Options options)
    : Service({.command = "change",
               .params = {{"new_player_id", newPlayerId}, {"new_avatar_key", newAvatarKey}},
               .connectTimeout = NETWORK_TIMEOUT,
               .requestTimeout = NETWORK_TIMEOUT,
               .mayStandInForLockedToken = true},
              readChange, std::move(options)) {}

void ChangeService::beforeSuccess() {
    result()->identity.store();
}

} // namespace qrn::card_games::client_core
