#pragma once

#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/Value.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The social networks, of which only Facebook is used. The kit keeps the login from run to run.
class SocialKit : public EventDispatcher {
public:
    static constexpr EventType<Event> LOGGED_IN{"social_kit_logged_in"};
    static constexpr EventType<Event> LOGGED_OUT{"social_kit_logged_out"};
    static constexpr EventType<Event> LOGIN_CANCELED{"social_kit_login_canceled"};
    static constexpr EventType<Event> LOGIN_FAILED{"social_kit_login_failed"};

    // Gets the user records as Facebook sent them, a list of maps with an "id"; null when the request failed.
    using ProfileListener = std::function<void(const Value& users)>;

    virtual bool isFacebookSupported() const = 0;
    virtual void initFacebook(const std::string& appId) = 0;

    virtual void logIn(const std::vector<std::string>& readPermissions) = 0;
    virtual void logOut() = 0;
    virtual bool isLoggedIn() const = 0;
    virtual std::optional<std::string> accessToken() const = 0;
    virtual void requestMyProfile(ProfileListener listener) = 0;
};

} // namespace platform
