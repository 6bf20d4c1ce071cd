#pragma once

#include "card_games/hearts_core/scenes/settings/AccountLink.h"

namespace qrn::card_games::hearts_core {

// Links the Google account that the player signs in with.
class GoogleLink final : public AccountLink {
public:
    static constexpr std::string_view PLATFORM_GOOGLE = "Google";

    explicit GoogleLink(client_core::Scene& scene);

private:
    bool isLoggedIn() const override;
    void logIn() override;
    void logOut() override;
};

} // namespace qrn::card_games::hearts_core
