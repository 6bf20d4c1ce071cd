/*
 * Signs the player in to Game Center and links him once the signature has arrived. One flag joins
 * the steps: logIn raises it, and the first success or failure that follows takes it down. Events
 * that come while it is down are ignored.
 */
#include "card_games/hearts_core/scenes/settings/GameCenterLink.h"

#include "card_games/client_core/managers/GameCenterManager.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/client_core/scenes/Scene.h"
#include "card_games/client_core/services/LinkGameCenterService.h"

#include <utility>

namespace qrn::card_games::hearts_core {

using namespace client_core;

GameCenterLink::GameCenterLink(Scene& scene)
    : AccountLink(scene, PLATFORM_GAME_CENTER,
                  {"game_center_text", "game_center_login", "game_center_logout"}) {
    GameCenterManager& gameCenter = GameCenterManager::instance();
    for (const auto type : {GameCenterEvent::AUTH_FAILED, GameCenterEvent::SIGNATURE_FAILED})
        _subscriptions += gameCenter.addEventListener(type, this, &GameCenterLink::gameCenter_failed);
    _subscriptions += gameCenter.addEventListener(
        GameCenterEvent::SIGNATURE_SUCCEEDED, [this, &gameCenter](GameCenterEvent& event) {
            // Reading and clearing in one step lets one press start at most one link, even if a
            // second signature follows.
            if (std::exchange(_gameCenterAuthInProgress, false))
                _scene.tracker().run<LinkGameCenterService>(gameCenter.gameCenterId(), event.data,
                                                            reporting());
        });
}

bool GameCenterLink::isLoggedIn() const {
    return SettingsManager::fetch(setting::GAME_CENTER_SIGN_IN);
}

void GameCenterLink::logIn() {
    // Raised before the call, so that an outcome reported during the call itself would still count
    // as the player's own.
    _gameCenterAuthInProgress = true;
    GameCenterManager::instance().authenticateLocalUser();
}

void GameCenterLink::logOut() {
    SettingsManager::update(setting::GAME_CENTER_SIGN_IN, false);
}

void GameCenterLink::gameCenter_failed() {
    // A sign-in that the system tried by itself may fail without an alert here.
    if (std::exchange(_gameCenterAuthInProgress, false))
        linkFailureAlert();
}

} // namespace qrn::card_games::hearts_core
