/*
 * Runs one Google sign-in at a time, with an OAuth client working in the web view of an overlay.
 * The attempt ends in client_result or in overlay_close. Both leave the waiting state and clean up
 * before they dispatch their event, so a listener may start the next sign-in right away.
 */
#include "card_games/client_core/managers/Oauth2Manager.h"

#include "card_games/client_core/managers/ConfigManager.h"
#include "card_games/client_core/widgets/SignInOverlay.h"
#include "platform/kits/WebView.h"
#include "platform/net/OAuth2Client.h"
#include "platform/runtime/Trace.h"

#include <utility>

namespace qrn::card_games::client_core {

using platform::OAuth2Client;
using platform::trace;

void Oauth2Manager::authWithGoogle() {
    // Tests and marks in one step. A sign-in that was completed or canceled does not stand in the
    // way of a new one.
    if (std::exchange(_state, STATE_WAITING) == STATE_WAITING)
        return;
    _overlay = std::make_shared<SignInOverlay>();
    _overlay->addEventListener(platform::Event::CLOSE, this, &Oauth2Manager::overlay_close).detach();
    _overlay->show();

    const Configuration::Google& google = ConfigManager::instance().config().google;
    _client = std::make_shared<OAuth2Client>(OAuth2Client::Server{google.authEndpoint, google.tokenEndpoint});
    // The overlay has to exist by now, because the client works in its web view.
    _client->requestAccessToken(
        {google.clientId, google.clientSecret, google.redirectUri, "openid email profile"},
        _overlay->webView(),
        [this](const OAuth2Client::Result& result) { client_result(result.isError(), result.accessToken); });
}

void Oauth2Manager::onDispose() {
    cleanUp();
    Manager::onDispose();
}

void Oauth2Manager::client_result(bool isError, const std::string& accessToken) {
    _state = STATE_COMPLETED;
    cleanUp();
    if (isError) {
        trace("[oauth2] Login failure.");
        dispatchEvent(Oauth2Event(Oauth2Event::LOGIN_FAILED));
    } else {
        trace("[oauth2] Login success.");
        dispatchEvent(Oauth2Event(Oauth2Event::LOGIN_SUCCEEDED, accessToken));
    }
}

void Oauth2Manager::overlay_close() {
    _state = STATE_CANCELED;
    cleanUp();
    trace("[oauth2] Login canceled.");
    dispatchEvent(Oauth2Event(Oauth2Event::LOGIN_CANCELED));
}

// Each pointer is emptied before its object is disposed, so a nested or repeated call finds null
// and disposes nothing twice.
void Oauth2Manager::cleanUp() {
    if (const auto overlay = std::exchange(_overlay, nullptr))
        overlay->dispose();
    if (const auto client = std::exchange(_client, nullptr))
        client->dispose();
}

} // namespace qrn::card_games::client_core
