/*
 * Validates the server's account answer and writes it to the settings. Reading is complete before
 * `store` can be called, so an answer that lacks a required field changes nothing.
 */
#include "card_games/client_core/sockets/Identity.h"

#include "card_games/client_core/managers/AvatarManager.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "platform/runtime/Error.h"

namespace qrn::card_games::client_core {

using platform::Value;

namespace {

// Missing and empty text are treated alike: both throw, with the key in the message.
std::string requiredText(const Value& answer, const std::string& key) {
    std::string text = answer[key].textOr("");
    if (text.empty())
        throw platform::Error("The answer has no " + key + ".");
    return text;
}

} // namespace

Identity Identity::fromValue(const Value& answer) {
    Identity identity = withoutTokenFrom(answer);
    // The name has been checked by now, so an answer lacking both fields is reported for its
    // `player_id`.
    identity.token = requiredText(answer, "token");
    return identity;
}

Identity Identity::withoutTokenFrom(const Value& answer) {
    return {.playerId = requiredText(answer, "player_id"),
            .avatarKey = AvatarManager::instance().knownName(answer["avatar_key"].textOr(""))};
}

// The token goes first: the server can tell the rest again, but not that.
void Identity::store() const {
    // Without a new token the saved one stays as it is, which a name change relies on.
    if (token)
        SettingsManager::update(setting::TOKEN, *token);
    SettingsManager::update(setting::NAME, playerId);
    AvatarManager::instance().setPlayerAvatar(avatarKey);
}

} // namespace qrn::card_games::client_core
