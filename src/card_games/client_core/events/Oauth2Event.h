/*
 * Carries the outcome of a sign-in as an event type and the access token in the same object, so a
 * listener gets both from the one event it receives.
 */
#pragma once

#include "platform/runtime/Event.h"

#include <string>

namespace qrn::card_games::client_core {

// How a Google sign-in ended.
class Oauth2Event : public platform::Event {
public:
    static constexpr platform::EventType<Oauth2Event> LOGIN_SUCCEEDED{"oauth_2_event_login_succeeded"};
    static constexpr platform::EventType<Oauth2Event> LOGIN_FAILED{"oauth_2_event_login_failed"};
    static constexpr platform::EventType<Oauth2Event> LOGIN_CANCELED{"oauth_2_event_login_canceled"};

    // The token defaults to an empty string, so a failure or a cancellation is built from its type
    // alone.
    explicit Oauth2Event(platform::EventType<Oauth2Event> type, std::string token = {})
        : Event(type), accessToken(std::move(token)) {}

    // Of LOGIN_SUCCEEDED.
    const std::string accessToken;
};

} // namespace qrn::card_games::client_core
