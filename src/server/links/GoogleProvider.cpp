/*
 * Turns a Google token into a query of the token info address, and yields the answer's subject
 * only when its audience is our client and its expiry lies ahead.
 */
#include "server/links/GoogleProvider.h"

#include "platform/codecs/Json.h"

#include <cstdlib>

namespace server {

using platform::Value;

std::optional<Inquiry> GoogleProvider::inquire(const Value& params, double now) const {
    const std::string token = params["google_auth_token"].textOr("");
    if (token.empty())
        return std::nullopt;
    const auto judge = [this, now](const std::string& answer) -> std::optional<std::string> {
        const Value info = platform::json::decode(answer);
        // The endpoint writes its numbers as text.
        const double expiry = std::strtod(info["exp"].toText().c_str(), nullptr);
        // Text that is no number parses as 0, which does not exceed the present time, so such an
        // answer is refused.
        if (info["aud"] == Value(_settings.clientId) && expiry > now)
            return info["sub"].asText();
        return std::nullopt;
    };
    const std::string query = platform::encoding::toQuery({{"access_token", token}});
    return Inquiry{{.url = _settings.tokenInfoUrl + "?" + query}, judge};
}

} // namespace server
