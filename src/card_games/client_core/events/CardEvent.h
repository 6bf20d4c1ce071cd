/*
 * Defines the event types for a card's turning, without data beyond the base event; FACE_CHANGED
 * alone does not tell which side is up.
 */
#pragma once

#include "platform/runtime/Event.h"

namespace qrn::card_games::client_core {

// A card was turned over.
class CardEvent : public platform::Event {
public:
    static constexpr platform::EventType<CardEvent> FACE_UP_COMPLETE{"card_event_face_up_complete"};
    static constexpr platform::EventType<CardEvent> FACE_DOWN_COMPLETE{"card_event_face_down_complete"};
    static constexpr platform::EventType<CardEvent> FACE_CHANGED{"card_event_face_changed"};

    using Event::Event;
};

} // namespace qrn::card_games::client_core
