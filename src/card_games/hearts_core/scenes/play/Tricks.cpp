/*
 * Carries a trick from turn to turn. A turn entry starts the countdown and, if the local player
 * still has to move, opens his hand for one valid card; his selection goes to the engine. The card
 * itself moves only when the choice entry comes back, for him as for the opponents. A winner entry
 * then sends the collected cards to the winner's seat. The flag _playerChoosing ties these steps
 * together and lets one selection through per turn.
 */
#include "card_games/hearts_core/scenes/play/Tricks.h"

#include "card_games/client_core/events/HandEvent.h"
#include "card_games/client_core/layers/Layer.h"
#include "card_games/client_core/managers/JuggleManager.h"
#include "card_games/client_core/managers/SoundManager.h"
#include "card_games/client_core/managers/SoundNames.h"
#include "card_games/hearts_core/scenes/play/BadEntry.h"
#include "card_games/hearts_core/widgets/Choices.h"

#include <algorithm>

namespace qrn::card_games::hearts_core {

using namespace client_core;
using namespace platform;

namespace {

// A full trick lies on the table for this many seconds, and then flies a little faster than a card.
constexpr double TRICK_REST = 0.6;
// This comes to 0.2 seconds, against 0.25 for a single card.
constexpr double TRICK_FLIGHT = 0.8 * TableView::TWEEN_SPEED;

} // namespace

Tricks::Tricks(const Table& table) : TablePhase(table) {
    _subscriptions += _view.myHand().addEventListener(HandEvent::CARD_SELECTED, this, &Tricks::chooseCard);
}

void Tricks::applyTurn(const LogEntry& entry) {
    const int seat = seatOf(entry.player);
    _countdown.start(_view.player(seat), entry.timeoutAt);
    endSelection();
    // A turn that is already answered still lights the seat, but must not ask the player a second
    // time.
    _playerChoosing = seat == TableView::MY_SEAT && !entry.answered;
    if (_playerChoosing) {
        Hand& hand = _view.myHand();
        const auto isHeld = [&](const std::string& name) { return hand.hasCard(name); };
        // Without a playable card in the hand the player could not make a move, so the entry is
        // refused before the hand is opened.
        BadEntry::unless(std::ranges::any_of(entry.validCards, isHeld), "No card of the hand may be played.");
        hand.setMaxSelections(1);
        hand.lock(entry.validCards);
    }
}

void Tricks::applyChoice(const LogEntry& entry, const Done& done) {
    const int seat = seatOf(entry.player);
    Choices& choices = _view.choices();
    BadEntry::unless(Card::isCardName(entry.card), "The played card is hidden.");
    BadEntry::unless(choices.cards().size() < TableView::SEAT_COUNT, "The trick is full.");
    // From here on a late selection is ignored, since the card for this turn is settled.
    _playerChoosing = false;
    _countdown.stop();

    const auto card = takeCard(entry, true);
    if (seat == TableView::MY_SEAT) {
        // The rules may have played for him, at a time-out.
        endSelection();
        _view.myHand().unlock();
    }
    // A card from an opponent's hand is an arbitrary one, so it gets its name and its face here,
    // before it flies.
    card->setCardName(entry.card);
    card->setShowFace(true);
    card->setEnabled(false);
    if (entry.card == "qs")
        SoundManager::instance().playSound(sound::QUEEN_OF_SPADES);
    SoundManager::instance().playSound(sound::PLAY_CARD);

    auto flight = std::make_shared<Tween>(*card, TableView::TWEEN_SPEED, Easing::EASE_OUT);
    // The card joins the trick only on landing, and done comes after that, so whatever waits for
    // it finds the card among the choices.
    flight->moveTo(choices.position() + choices.positions().at(seat))
        .rotateTo(0)
        .onComplete([&choices, card, seat, done] {
            choices.addCard(card, seat);
            done();
        });
    JuggleManager::juggler().add(std::move(flight));
}

void Tricks::applyWinner(const LogEntry& entry) {
    const Point destination = _view.player(seatOf(entry.player)).cardDestination();
    // The trick is emptied at once, though its cards rest and fly for another 0.8 seconds. They
    // move to the game layer for that time, which leaves the choices free for the next trick.
    for (const auto& card : _view.choices().removeCards()) {
        _view.gameLayer().addChild(card);
        auto flight = std::make_shared<Tween>(*card, TRICK_FLIGHT);
        flight->setDelay(TRICK_REST).moveTo(destination).rotateTo(0).fadeTo(0).onComplete([card] {
            card->dispose();
        });
        JuggleManager::juggler().add(std::move(flight));
    }
}

void Tricks::clearTrickArea() {
    for (const auto& card : _view.choices().removeCards())
        card->dispose();
}

void Tricks::chooseCard() {
    const Hand::Cards selected = _view.myHand().getCards(true);
    // Closing the flag and the hand before the call keeps a further selection event from sending a
    // second choice.
    if (_playerChoosing && selected.size() == 1) {
        _playerChoosing = false;
        _view.myHand().setMaxSelections(0);
        _engine.choose(std::string(selected.front()->cardName()));
    }
}

} // namespace qrn::card_games::hearts_core
