/*
 * Reports how signing in to Game Center went, with separate outcomes for authentication and for
 * the signature. Listeners read the result from the type, and the verification data from the event
 * itself.
 */
#pragma once

#include "platform/kits/IdentityVerificationData.h"
#include "platform/runtime/Event.h"

namespace qrn::card_games::client_core {

// The outcome of a step of the Game Center sign-in.
class GameCenterEvent : public platform::Event {
public:
    static constexpr platform::EventType<GameCenterEvent> AUTH_SUCCEEDED{"game_center_event_auth_succeeded"};
    static constexpr platform::EventType<GameCenterEvent> AUTH_FAILED{"game_center_event_auth_failed"};
    static constexpr platform::EventType<GameCenterEvent> SIGNATURE_SUCCEEDED{
        "game_center_event_signature_succeeded"};
    static constexpr platform::EventType<GameCenterEvent> SIGNATURE_FAILED{
        "game_center_event_signature_failed"};

    // The proof may be left out, which leaves the data default-constructed. It is const, so no
    // listener can alter it for the next.
    explicit GameCenterEvent(platform::EventType<GameCenterEvent> type,
                             platform::IdentityVerificationData proof = {})
        : Event(type), data(std::move(proof)) {}

    // Of SIGNATURE_SUCCEEDED.
    const platform::IdentityVerificationData data;
};

} // namespace qrn::card_games::client_core
