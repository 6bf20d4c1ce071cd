#pragma once

#include "card_games/hearts_core/scenes/settings/AccountLink.h"

namespace qrn::card_games::hearts_core {

// Links the Game Center player, but only after a press of its button: the system also signs him in by itself.
class GameCenterLink final : public AccountLink {
public:
    static constexpr std::string_view PLATFORM_GAME_CENTER = "Game Center";

    explicit GameCenterLink(client_core::Scene& scene);

private:
    bool isLoggedIn() const override;
    void logIn() override;
    void logOut() override;

    void gameCenter_failed();

    bool _gameCenterAuthInProgress = false;
};

} // namespace qrn::card_games::hearts_core
