/*
 * Reads a link answer into a success flag and an identity, then applies both to the player's
 * settings in `beforeSuccess`.
 */
#include "card_games/client_core/services/LinkService.h"

#include "card_games/client_core/managers/SettingsManager.h"

namespace qrn::card_games::client_core {

namespace {

// Even a refusal must carry a player id and a token: without them `fromValue` throws and the
// service fails.
AccountAnswer readLink(const platform::Value& answer) {
    return {answer["success"].isTruthy(), Identity::fromValue(answer)};
}

} // namespace

LinkService::LinkService(ServiceRequest request, std::optional<Setting<bool>> signInSetting, Options options)
    : Service(std::move(request), readLink, std::move(options)), _signInSetting(signInSetting) {}

void LinkService::beforeSuccess() {
    result()->identity.store();
    // The flag guards the setting alone; the identity above is stored after a refusal too.
    if (_signInSetting && result()->success)
        SettingsManager::update(*_signInSetting, true);
}

} // namespace qrn::card_games::client_core
