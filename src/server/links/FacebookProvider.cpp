/*
 * Prepares the request that has Facebook examine a token, and the judge that reads the answer.
 * Without an id or a token there is no request; the judge gives the user's id or nothing.
 */
#include "server/links/FacebookProvider.h"

#include "platform/codecs/Json.h"

namespace server {

using platform::Value;

std::optional<Inquiry> FacebookProvider::inquire(const Value& params, double /*now*/) const {
    const std::string user = params["fb_id"].textOr("");
    const std::string token = params["fb_auth_token"].textOr("");
    if (user.empty() || token.empty())
        return std::nullopt;
    // Called once the answer is there, so it holds its own copy of the user. The settings are
    // reached through this, so the provider must outlive it.
    const auto judge = [this, user](const std::string& answer) -> std::optional<std::string> {
        const Value data = platform::json::decode(answer)["data"];
        if (data["is_valid"].booleanOr(false) && data["app_id"] == Value(_settings.appId) &&
            data["user_id"] == Value(user))
            return user;
        return std::nullopt;
    };
    const std::string query = platform::encoding::toQuery(
        {{"input_token", token}, {"access_token", _settings.appId + "|" + _settings.appSecret}});
    return Inquiry{{.url = _settings.debugTokenUrl + "?" + query}, judge};
}

} // namespace server
