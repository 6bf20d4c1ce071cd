#pragma once

#include "card_games/client_core/events/Oauth2Event.h"
#include "card_games/client_core/managers/Manager.h"

namespace platform {
class OAuth2Client;
}

namespace qrn::card_games::client_core {

class SignInOverlay;

// Signs the player in with Google, on a web view over whatever scene is showing. A sign-in has no time-out
// and ends in one Oauth2Event; the access token passes through in that and is not kept.
class Oauth2Manager : public Manager<Oauth2Manager> {
public:
    static constexpr std::string_view NAME = "Oauth2Manager";

    static constexpr std::string_view STATE_INITIALIZED = "initialized";
    static constexpr std::string_view STATE_WAITING = "waiting";
    static constexpr std::string_view STATE_COMPLETED = "completed";
    static constexpr std::string_view STATE_CANCELED = "canceled";

    explicit Oauth2Manager(SingletonBlocker) {}

    // Does nothing while a sign-in is open.
    void authWithGoogle();

protected:
    void onDispose() override;

private:
    void client_result(bool isError, const std::string& accessToken);
    void overlay_close();
    void cleanUp();

    std::string_view _state = STATE_INITIALIZED;
    std::shared_ptr<SignInOverlay> _overlay;
    std::shared_ptr<platform::OAuth2Client> _client;
};

} // namespace qrn::card_games::client_core
