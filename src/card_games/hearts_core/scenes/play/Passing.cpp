/*
 * Runs the exchange of three cards. A direction entry opens the selection and shows the button, a
 * press sends the choice to the engine, and the hands change when the passed and received entries
 * are applied. The names of the local player's new cards gather in _receivedCardNames until
 * showReceivedCards highlights them and empties the list.
 */
#include "card_games/hearts_core/scenes/play/Passing.h"

#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/layers/Layer.h"
#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/managers/JuggleManager.h"
#include "card_games/client_core/managers/SoundManager.h"
#include "card_games/client_core/managers/SoundNames.h"
#include "card_games/client_core/widgets/Card.h"
#include "card_games/hearts_core/scenes/play/BadEntry.h"
#include "platform/controls/Alert.h"
#include "platform/display/Button.h"
#include "platform/host/Host.h"

#include <utility>

namespace qrn::card_games::hearts_core {

using namespace client_core;
using namespace platform;

namespace {

constexpr int PASS_SIZE = 3;
constexpr int FULL_HAND = 13;
constexpr double LOOK_MS = 3000;

} // namespace

Passing::Passing(const Table& table) : TablePhase(table) {
    _subscriptions += _view.passButton().addEventListener(Event::TRIGGERED, this, &Passing::passCards);
}

void Passing::applyDirection(const LogEntry& entry) {
    _countdown.start(_view.player(seatOf(_engine.myPlayerId())), entry.timeoutAt);
    // The countdown runs in either case, but an answered entry offers neither selection nor
    // button.
    if (entry.answered)
        return;
    Bootstrap::instance().host().reclaimMemory();
    _view.myHand().setMaxSelections(PASS_SIZE);

    Button& button = _view.passButton();
    button.setUpState(AssetManager::texture("play_scene/pass_" + entry.direction));
    // The pivot is set again because the new texture may differ in size.
    button.alignPivot();
    button.setAlpha(0);
    button.setVisible(true);
    button.setEnabled(true);
    auto fade = std::make_shared<Tween>(button, TableView::TWEEN_SPEED, Easing::EASE_OUT);
    fade->fadeTo(1);
    JuggleManager::juggler().add(std::move(fade));
}

void Passing::applyPassed(const LogEntry& entry) {
    // Runs for each own card that is passed. passCards merely disables the button; it is hidden
    // here, once the pass is in the log.
    if (seatOf(entry.player) == TableView::MY_SEAT) {
        _view.passButton().setEnabled(false);
        _view.passButton().setVisible(false);
        _countdown.stop();
        endSelection();
    }
    takeCard(entry, false)->dispose();
}

void Passing::applyReceived(const LogEntry& entry) {
    const int seat = receiverOf(entry);
    const bool mine = seat == TableView::MY_SEAT;
    // A hand may receive cards before it has given its own away, so it may grow to 13 + 3 = 16: at
    // 15 a card is accepted, at 16 it is refused.
    BadEntry::unless(_view.hand(seat).length() < FULL_HAND + PASS_SIZE, "The hand is full.");
    if (mine) {
        // An empty list marks the first card to arrive, so the sound plays once per exchange.
        if (_receivedCardNames.empty())
            SoundManager::instance().playSound(sound::PASS_CARDS);
        _receivedCardNames.push_back(entry.card);
    }
    _view.hand(seat).addCard(std::make_shared<Card>(entry.card, mine, _view.deck()));
}

bool Passing::showReceivedCards(const Done& done) {
    if (_receivedCardNames.empty())
        return false;
    showMessage("Received cards...", {.duration = 1});
    _view.myHand().highlight(std::exchange(_receivedCardNames, {}));
    // The wait takes the full 3000 ms, independent of the message's own duration.
    _lookTimer.start(LOOK_MS, 1, weakly(done));
    return true;
}

void Passing::closeMessage(bool fast) {
    // The message may have ended by itself, hence the isDisposed check. Clearing the pointer first
    // makes a second call do nothing.
    if (const auto message = std::exchange(_passMessage, nullptr); message && !message->isDisposed())
        message->close(fast);
}

void Passing::passCards() {
    std::vector<std::string> names;
    for (const auto& card : _view.myHand().getCards(true))
        names.push_back(card->cardName());
    // The button stays enabled on this path, so the player can select more cards and press again.
    if (names.size() != PASS_SIZE) {
        Alert::show("Not enough cards selected",
                    "Tap on three cards to select them.  Those cards will then be passed to another player.",
                    {{"Continue"}}, &_view.gameLayer());
        return;
    }
    // Keeps a second press from sending the pass twice.
    _view.passButton().setEnabled(false);
    showMessage("Waiting for other players to pass...",
                {.duration = AlertOptions::UNTIL_CLOSED, .fadeOutDuration = 0.2});
    _engine.pass(names);
}

void Passing::showMessage(const std::string& message, AlertOptions options) {
    closeMessage(true);
    _passMessage = _view.alert(message, std::move(options));
}

} // namespace qrn::card_games::hearts_core
