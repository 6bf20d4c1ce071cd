/*
 * Starts the Google sign-in through the Oauth2Manager and passes the access token of a successful
 * login to LinkGoogleService. Failure and cancellation end in alerts of their own, while the
 * logged-in state is read from a stored setting.
 */
#include "card_games/hearts_core/scenes/settings/GoogleLink.h"

#include "card_games/client_core/managers/Oauth2Manager.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/client_core/scenes/Scene.h"
#include "card_games/client_core/services/LinkGoogleService.h"

namespace qrn::card_games::hearts_core {

using namespace client_core;

GoogleLink::GoogleLink(Scene& scene)
    : AccountLink(scene, PLATFORM_GOOGLE, {"google_text", "google_login", "google_logout"}) {
    Oauth2Manager& oauth2 = Oauth2Manager::instance();
    // No press is checked here, so every successful login that the manager reports is linked while
    // this object is subscribed.
    _subscriptions += oauth2.addEventListener(Oauth2Event::LOGIN_SUCCEEDED, [this](Oauth2Event& event) {
        _scene.tracker().run<LinkGoogleService>(event.accessToken, reporting());
    });
    _subscriptions += oauth2.addEventListener(Oauth2Event::LOGIN_FAILED, this, &GoogleLink::linkFailureAlert);
    // report also refreshes the buttons, so a canceled login needs no separate update.
    _subscriptions += oauth2.addEventListener(Oauth2Event::LOGIN_CANCELED, [this] {
        report("Google login canceled.  Please click the Google button if you want to try again.",
               "Canceled");
    });
}

bool GoogleLink::isLoggedIn() const {
    return SettingsManager::fetch(setting::GOOGLE_SIGN_IN);
}

void GoogleLink::logIn() {
    Oauth2Manager::instance().authWithGoogle();
}

void GoogleLink::logOut() {
    // Clears the stored flag alone, which is what isLoggedIn reads. The manager is not called.
    SettingsManager::update(setting::GOOGLE_SIGN_IN, false);
}

} // namespace qrn::card_games::hearts_core
