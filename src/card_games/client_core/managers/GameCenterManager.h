#pragma once

#include "card_games/client_core/events/GameCenterEvent.h"
#include "card_games/client_core/managers/Manager.h"

namespace platform {
class GameCenterKit;
}

namespace qrn::card_games::client_core {

// Signs the player in to Game Center when asked, and follows every sign-in, asked for or not, with a request
// for the signature that proves it to the game server. The outcomes are dispatched as GameCenterEvent.
class GameCenterManager : public Manager<GameCenterManager> {
public:
    static constexpr std::string_view NAME = "GameCenterManager";

    explicit GameCenterManager(SingletonBlocker);

    bool isAvailable() const;
    bool isAuthenticated() const;
    bool isVerifiable() const;

    // Only where it is available.
    std::string gameCenterId() const;
    void authenticateLocalUser();

private:
    void listenToKit();
    void kit_authSucceeded();

    // Null also when the configuration leaves Game Center out.
    std::shared_ptr<platform::GameCenterKit> _kit;
};

} // namespace qrn::card_games::client_core
