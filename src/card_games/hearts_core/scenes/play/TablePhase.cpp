/*
 * Finds the seat and the card that a log entry means, for the phases built on this base, and
 * throws a BadEntry before a card leaves a hand that cannot supply it.
 */
#include "card_games/hearts_core/scenes/play/TablePhase.h"

#include "card_games/client_core/widgets/Card.h"
#include "card_games/hearts_core/scenes/play/BadEntry.h"

namespace qrn::card_games::hearts_core {

using namespace client_core;

int TablePhase::receiverOf(const LogEntry& entry) const {
    const int seat = seatOf(entry.player);
    BadEntry::unless(seat != TableView::MY_SEAT || Card::isCardName(entry.card),
                     "The local player's card is hidden.");
    return seat;
}

std::shared_ptr<Card> TablePhase::takeCard(const LogEntry& entry, bool addToParent) {
    const int seat = seatOf(entry.player);
    Hand& hand = _view.hand(seat);
    // Only the local hand is searched by name. What comes from an opponent's hand is an arbitrary
    // card, which the caller has to name itself.
    if (seat == TableView::MY_SEAT) {
        BadEntry::unless(hand.hasCard(entry.card), "The card is not in the hand.");
        return hand.removeCardByName(entry.card, addToParent);
    }
    BadEntry::unless(hand.length() > 0, "The hand is empty.");
    return hand.removeOneCard(addToParent);
}

void TablePhase::endSelection() {
    _view.myHand().deselectAll();
    _view.myHand().setMaxSelections(0);
}

} // namespace qrn::card_games::hearts_core
