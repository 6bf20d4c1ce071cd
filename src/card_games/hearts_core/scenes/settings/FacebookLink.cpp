/*
 * Takes a Facebook login through to the link with the game server, driven by the events of the
 * ViralManager. A login asks for the profile, the profile starts LinkFbService, and the inherited
 * callbacks report the result.
 */
#include "card_games/hearts_core/scenes/settings/FacebookLink.h"

#include "card_games/client_core/managers/ViralManager.h"
#include "card_games/client_core/scenes/Scene.h"
#include "card_games/client_core/services/LinkFbService.h"

namespace qrn::card_games::hearts_core {

using namespace client_core;

FacebookLink::FacebookLink(Scene& scene)
    : AccountLink(scene, PLATFORM_FACEBOOK, {"facebook_text", "facebook", "facebook_disconnect"}) {
    ViralManager& viral = ViralManager::instance();
    // The login alone is not enough to link, because the service also needs the id from the
    // profile.
    _subscriptions +=
        viral.addEventListener(ViralEvent::FB_LOGGED_IN, [&viral] { viral.requestMyFacebookProfile(); });
    _subscriptions +=
        viral.addEventListener(ViralEvent::FB_PROFILE_RECEIVED, this, &FacebookLink::viral_profileReceived);
    _subscriptions +=
        viral.addEventListener(ViralEvent::FB_PROFILE_FAILED, this, &FacebookLink::linkFailureAlert);
    // These outcomes bring no alert from this class. The buttons are just set to the present
    // state.
    for (const auto type :
         {ViralEvent::FB_LOGGED_OUT, ViralEvent::FB_LOGIN_CANCELED, ViralEvent::FB_LOGIN_FAILED})
        _subscriptions += viral.addEventListener(type, this, &FacebookLink::updateButtons);
}

bool FacebookLink::isLoggedIn() const {
    return ViralManager::instance().isFacebookAuthenticated();
}

void FacebookLink::logIn() {
    // A player who is already authenticated starts no second login.
    if (!isLoggedIn())
        ViralManager::instance().authenticateWithFacebook();
}

void FacebookLink::logOut() {
    ViralManager::instance().logoutFacebook();
}

void FacebookLink::viral_profileReceived() {
    // The cached profile is read without a test for null, so this must run only after a profile
    // has arrived.
    const ViralManager& viral = ViralManager::instance();
    _scene.tracker().run<LinkFbService>(viral.cachedFacebookProfile()->id,
                                        viral.facebookAccessToken().value_or(""), reporting());
}

} // namespace qrn::card_games::hearts_core
