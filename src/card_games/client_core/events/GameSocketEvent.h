/*
 * Adds the identification outcomes to the types inherited from RpcWirrelEvent, so that Remote can
 * name connection, message and identification events alike through GameSocketEvent.
 */
#pragma once

#include "wirrel/events/RpcWirrelEvent.h"

namespace qrn::card_games::client_core {

// The outcome of a GameSocket's identification.
class GameSocketEvent : public wirrel::RpcWirrelEvent {
public:
    static constexpr platform::EventType<GameSocketEvent> IDENTIFICATION_SUCCESS{
        "game_socket_event_identification_success"};
    static constexpr platform::EventType<GameSocketEvent> IDENTIFICATION_FAILURE{
        "game_socket_event_identification_failure"};

    using RpcWirrelEvent::RpcWirrelEvent;
};

} // namespace qrn::card_games::client_core
