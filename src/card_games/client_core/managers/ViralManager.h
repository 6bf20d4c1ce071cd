#pragma once

#include "card_games/client_core/events/ViralEvent.h"
#include "card_games/client_core/managers/Manager.h"

#include <optional>

namespace platform {
class SocialKit;
class Value;
} // namespace platform

namespace qrn::card_games::client_core {

// The Facebook login and the player's own profile; the outcomes are dispatched as ViralEvent. The login and
// its token are the kit's. Where Facebook is not supported, nothing happens and no event comes.
class ViralManager : public Manager<ViralManager> {
public:
    static constexpr std::string_view NAME = "ViralManager";
    static constexpr std::string_view FULL_STOP{};

    explicit ViralManager(SingletonBlocker);

    bool isSupported() const { return _kit != nullptr; }
    bool isFacebookSupprted() const;
    bool isFacebookAuthenticated() const;
    const std::optional<FacebookProfile>& cachedFacebookProfile() const { return _cachedFacebookProfile; }
    std::optional<std::string> facebookAccessToken() const;

    void authenticateWithFacebook();
    void logoutFacebook();
    // Only after FB_LOGGED_IN.
    void requestMyFacebookProfile();

private:
    void startFacebook();
    void resend(platform::EventType<platform::Event> notification, platform::EventType<ViralEvent> type);
    void kit_profile(const platform::Value& users);

    std::shared_ptr<platform::SocialKit> _kit;
    std::optional<FacebookProfile> _cachedFacebookProfile;
};

} // namespace qrn::card_games::client_core
