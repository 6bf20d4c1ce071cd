/*
 * Carries a tap on a hand's card to listeners, with the type telling what came of it and a
 * reference telling which card it was.
 */
#pragma once

#include "platform/runtime/Event.h"

namespace qrn::card_games::client_core {

class Card;

// A card of a hand was tapped.
class HandEvent : public platform::Event {
public:
    static constexpr platform::EventType<HandEvent> CARD_SELECTED{"hand_bar_event_card_selected"};
    static constexpr platform::EventType<HandEvent> CARD_DESELECTED{"hand_bar_event_card_deselected"};
    static constexpr platform::EventType<HandEvent> MAX_SELECTIONS_REACHED{
        "hand_bar_event_max_selections_reached"};

    HandEvent(platform::EventType<HandEvent> type, Card& card) : Event(type), _card(card) {}

    Card& card() const { return _card; }

private:
    // Borrowed, so the card must outlive the event.
    Card& _card;
};

} // namespace qrn::card_games::client_core
