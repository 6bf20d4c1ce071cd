/*
 * Passes the outcomes of the platform's Game Center kit on as GameCenterEvent. The constructor
 * takes the kit if the configuration enables it, and listens to it if it is available. A
 * successful sign-in is announced first and then leads on to the identity signature, whose success
 * or failure follows as a second event. ConfigManager must be initialized before this manager.
 */
#include "card_games/client_core/managers/GameCenterManager.h"

#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/managers/ConfigManager.h"
#include "platform/kits/GameCenterKit.h"
#include "platform/kits/Kits.h"
#include "platform/runtime/Trace.h"

namespace qrn::card_games::client_core {

using platform::GameCenterKit;
using platform::SignatureEvent;
using platform::trace;

GameCenterManager::GameCenterManager(SingletonBlocker) {
    if (!ConfigManager::instance().config().gameCenter.enabled)
        return;
    _kit = Bootstrap::kits().gameCenter;
    if (!_kit) {
        trace("[game center] Unsupported.");
        return;
    }
    trace("[game center] Supported.");
    // Availability decides about the listeners just this once. Without them this manager
    // dispatches nothing for the rest of its life, though the kit stays set.
    if (!isAvailable()) {
        trace("[game center] Is unavailable.");
        return;
    }
    trace("[game center] Is available.");
    listenToKit();
}

// The three queries build on each other: verifiable implies authenticated, which implies
// available. The null check here therefore covers them all.
bool GameCenterManager::isAvailable() const {
    return _kit && _kit->isAvailable();
}

bool GameCenterManager::isAuthenticated() const {
    return isAvailable() && _kit->isAuthenticated();
}

bool GameCenterManager::isVerifiable() const {
    return isAuthenticated() && _kit->canVerifyIdentity();
}

std::string GameCenterManager::gameCenterId() const {
    return _kit->playerId();
}

void GameCenterManager::authenticateLocalUser() {
    _kit->authenticateLocalPlayer();
}

void GameCenterManager::listenToKit() {
    _subscriptions +=
        _kit->addEventListener(GameCenterKit::AUTH_SUCCEEDED, this, &GameCenterManager::kit_authSucceeded);
    _subscriptions += _kit->addEventListener(GameCenterKit::AUTH_FAILED, [this] {
        trace("[game center] authentication failed.");
        dispatchEvent(GameCenterEvent(GameCenterEvent::AUTH_FAILED));
    });
    _subscriptions += _kit->addEventListener(SignatureEvent::GENERATED, [this](SignatureEvent& event) {
        trace("[game center] signature generated.");
        dispatchEvent(GameCenterEvent(GameCenterEvent::SIGNATURE_SUCCEEDED, event.data));
    });
    _subscriptions += _kit->addEventListener(GameCenterKit::SIGNATURE_FAILED, [this] {
        trace("[game center] signature verification failed.");
        dispatchEvent(GameCenterEvent(GameCenterEvent::SIGNATURE_FAILED));
    });
}

void GameCenterManager::kit_authSucceeded() {
    trace("[game center] authentication succeeded.");
    dispatchEvent(GameCenterEvent(GameCenterEvent::AUTH_SUCCEEDED));
    // A player who is signed in but cannot be verified gets the failure at once, so listeners that
    // wait for a signature are not left without an answer.
    if (isVerifiable())
        _kit->generateIdentitySignature();
    else
        dispatchEvent(GameCenterEvent(GameCenterEvent::SIGNATURE_FAILED));
}

} // namespace qrn::card_games::client_core
