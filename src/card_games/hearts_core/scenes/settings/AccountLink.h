#pragma once

#include "card_games/client_core/services/LinkService.h"
#include "platform/display/Sprite.h"

namespace qrn::card_games::client_core {
class Scene;
}

namespace qrn::card_games::hearts_core {

// The base of the account tab's controls for one outside service: a caption over a button that logs in or
// out, centred on the origin. Linking takes two steps: the service's manager signs the player in, and then
// the game server is asked to tie that account to him. After every outcome it dispatches Event::CHANGE, since
// the server may have made him another player.
class AccountLink : public platform::Sprite {
public:
    // Shows the button that fits the present state.
    void updateButtons();

protected:
    // Names of the textures of the account tab.
    struct Pictures {
        std::string caption;
        std::string login;
        std::string logout;
    };

    // `platformName` is the service's name in the alerts.
    AccountLink(client_core::Scene& scene, std::string_view platformName, const Pictures& pictures);

    virtual bool isLoggedIn() const = 0;
    virtual void logIn() = 0;
    // On this device only: the server's link stays.
    virtual void logOut() = 0;

    // The callbacks of a link service, which report its outcome.
    client_core::LinkService::Options reporting();
    void report(std::string message, std::string title);
    void linkFailureAlert();

    client_core::Scene& _scene;

private:
    std::shared_ptr<DisplayObject> addButton(const std::string& picture, void (AccountLink::*action)());
    void logout_triggered();
    void logoutAlert();
    void linkSuccessAlert();
    void verifyFailureAlert();

    std::string_view _platformName;
    std::shared_ptr<DisplayObject> _loginButton;
    std::shared_ptr<DisplayObject> _logoutButton;
};

} // namespace qrn::card_games::hearts_core
