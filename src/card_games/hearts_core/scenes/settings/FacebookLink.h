#pragma once

#include "card_games/hearts_core/scenes/settings/AccountLink.h"

namespace qrn::card_games::hearts_core {

// Links every Facebook login that happens while the settings screen exists, whoever has asked for it.
class FacebookLink final : public AccountLink {
public:
    static constexpr std::string_view PLATFORM_FACEBOOK = "Facebook";

    explicit FacebookLink(client_core::Scene& scene);

private:
    bool isLoggedIn() const override;
    void logIn() override;
    void logOut() override;

    void viral_profileReceived();
};

} // namespace qrn::card_games::hearts_core
