/*
 * Reports the results of Facebook requests as event types of one class; the profile travels inside
 * the event by value, so it stays valid for as long as the event does.
 */
#pragma once

#include "platform/runtime/Event.h"

#include <string>

namespace qrn::card_games::client_core {

struct FacebookProfile {
    std::string id;
};

// The outcome of a Facebook login, logout or profile request.
class ViralEvent : public platform::Event {
public:
    static constexpr platform::EventType<ViralEvent> FB_LOGGED_IN{"viral_event_fb_logged_in"};
    static constexpr platform::EventType<ViralEvent> FB_LOGGED_OUT{"viral_event_fb_logged_out"};
    static constexpr platform::EventType<ViralEvent> FB_LOGIN_CANCELED{"viral_event_fb_login_canceled"};
    static constexpr platform::EventType<ViralEvent> FB_LOGIN_FAILED{"viral_event_fb_login_failed"};
    static constexpr platform::EventType<ViralEvent> FB_PROFILE_RECEIVED{"viral_event_fb_profile_received"};
    static constexpr platform::EventType<ViralEvent> FB_PROFILE_FAILED{"viral_event_fb_profile_failed"};

    // An event of any type can be built without a profile, and its id is then empty, so a listener
    // goes by the type before it reads the id.
    explicit ViralEvent(platform::EventType<ViralEvent> type, FacebookProfile received = {})
        : Event(type), profile(std::move(received)) {}

    // Of FB_PROFILE_RECEIVED.
    const FacebookProfile profile;
};

} // namespace qrn::card_games::client_core
