/*
 * Stands between the social kit and the rest of the application: the kit's login notifications are
 * sent on as ViralEvent, and its profile reply becomes either a received or a failed event. Login
 * and logout only start something, and the outcome arrives later through those events. The kit may
 * be null, so the checks build on each other, first for a kit, then for Facebook, then for a
 * login.
 */
#include "card_games/client_core/managers/ViralManager.h"

#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/managers/ConfigManager.h"
#include "platform/kits/Kits.h"
#include "platform/kits/SocialKit.h"
#include "platform/runtime/Trace.h"

namespace qrn::card_games::client_core {

using platform::SocialKit;
using platform::trace;
using platform::Value;

ViralManager::ViralManager(SingletonBlocker) : _kit(Bootstrap::kits().social) {
    platform::traceLine(isSupported() ? "[viral] Supported." : "[viral] Unsupported");
    if (isFacebookSupprted())
        startFacebook();
    else
        trace("[viral] Facebook unsupported");
}

bool ViralManager::isFacebookSupprted() const {
    // The order matters: a null kit stops the test before it is used.
    return isSupported() && _kit->isFacebookSupported();
}

bool ViralManager::isFacebookAuthenticated() const {
    return isFacebookSupprted() && _kit->isLoggedIn();
}

std::optional<std::string> ViralManager::facebookAccessToken() const {
    return isFacebookSupprted() ? _kit->accessToken() : std::nullopt;
}

void ViralManager::authenticateWithFacebook() {
    trace("[viral] Authenticating with Facebook");
    if (isFacebookSupprted())
        _kit->logIn({"public_profile"});
}

void ViralManager::logoutFacebook() {
    trace("[viral] Logging out of Facebook");
    if (isFacebookSupprted())
        _kit->logOut();
}

void ViralManager::requestMyFacebookProfile() {
    // Uses the kit unchecked. FB_LOGGED_IN comes only from listeners set up where Facebook is
    // supported, so after it there is a kit.
    _kit->requestMyProfile(weakly([this](const Value& users) { kit_profile(users); }));
}

void ViralManager::startFacebook() {
    // The listeners are in place before initFacebook, so a notification raised while it starts is
    // not missed.
    resend(SocialKit::LOGGED_IN, ViralEvent::FB_LOGGED_IN);
    resend(SocialKit::LOGGED_OUT, ViralEvent::FB_LOGGED_OUT);
    resend(SocialKit::LOGIN_CANCELED, ViralEvent::FB_LOGIN_CANCELED);
    resend(SocialKit::LOGIN_FAILED, ViralEvent::FB_LOGIN_FAILED);
    const std::string& appId = ConfigManager::instance().config().facebookAppId;
    _kit->initFacebook(appId);
    trace("[viral] Facebook supported. facebookAppId={}", appId);
}

void ViralManager::resend(platform::EventType<platform::Event> notification,
                          platform::EventType<ViralEvent> type) {
    _subscriptions += _kit->addEventListener(
        notification, [this, type] { dispatchEvent(ViralEvent(type)); });
}

void ViralManager::kit_profile(const Value& users) {
    // Only the first user counts. A reply that is no list, an empty list and a user without an id
    // all give an empty id, and so a failure.
    const std::string id = users.listOrEmpty().empty() ? "" : users.asList().front()["id"].textOr("");
    // A profile cached earlier stays as it was.
    if (id.empty())
        return dispatchEvent(ViralEvent(ViralEvent::FB_PROFILE_FAILED));
    // Cached before the event goes out, so a listener that asks for the cached profile finds the
    // new one.
    _cachedFacebookProfile = {id};
    trace("[viral] Profile. id={}", id);
    dispatchEvent(ViralEvent(ViralEvent::FB_PROFILE_RECEIVED, *_cachedFacebookProfile));
}

} // namespace qrn::card_games::client_core
