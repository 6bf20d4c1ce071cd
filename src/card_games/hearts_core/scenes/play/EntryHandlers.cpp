/*
 * Routes each log entry to the phase that handles it and tells the caller when the next may
 * follow. apply first drops the stubs of own cards, then treats states, deals, choices and moon
 * turns separately because they can take time; the rest goes through applyInstantly, after which
 * the next entry may start on the next tick.
 */
#include "card_games/hearts_core/scenes/play/EntryHandlers.h"

#include "card_games/client_core/managers/SoundManager.h"
#include "card_games/client_core/managers/SoundNames.h"

namespace qrn::card_games::hearts_core {

using client_core::LogEntry;
using Cmd = LogEntry::Cmd;

// The phases are built by the member initialisers in the class, in declaration order. table()
// refers to _seating and _countdown, so those two must stay declared before the phases that
// receive it.
EntryHandlers::EntryHandlers(TableView& view, IHeartsEngine& engine, std::function<void()> onDealt)
    : _view(view), _engine(engine), _onDealt(std::move(onDealt)) {}

EntryHandlers::Next EntryHandlers::apply(const LogEntry& entry, const TablePhase::Done& done) {
    // Passing the stub on would deal, pass or receive the card twice. Deal stubs continue at once,
    // as the other entries of an unfinished deal do.
    if (isStubOfOwnCard(entry))
        return entry.cmd == Cmd::DEAL_STUB ? Next::AT_ONCE : Next::NEXT_TICK;
    switch (entry.cmd) {
    case Cmd::STATE:
        return applyState(entry.after, done);
    case Cmd::DEAL:
    case Cmd::DEAL_STUB:
        return applyDeal(entry, done);
    case Cmd::CHOICE:
        _tricks->applyChoice(entry, done);
        return Next::WHEN_DONE;
    case Cmd::MOON_TURN:
        // Without a dialog or an alert done is not called, so the caller must not wait for it.
        return _mooning->applyMoonTurn(entry, done) ? Next::WHEN_DONE : Next::NEXT_TICK;
    default:
        applyInstantly(entry);
        return Next::NEXT_TICK;
    }
}

void EntryHandlers::onDispose() {
    _countdown.stop();
    _seating->dispose();
    _dealing->dispose();
    _passing->dispose();
    _tricks->dispose();
    _mooning->dispose();
}

// The local player is told of his own cards twice: by name, and by the stub that everybody gets.
bool EntryHandlers::isStubOfOwnCard(const LogEntry& entry) const {
    const bool isStub =
        entry.cmd == Cmd::DEAL_STUB || entry.cmd == Cmd::PASSED_STUB || entry.cmd == Cmd::RECEIVED_STUB;
    return isStub && entry.player == _engine.myPlayerId();
}

EntryHandlers::Next EntryHandlers::applyState(const std::string& state, const TablePhase::Done& done) {
    if (state == "dealing")
        _view.myHand().setMaxSelections(0);
    else if (state == "scored")
        _tricks->clearTrickArea();
    else if (state == "exchanged" && _passing->showReceivedCards(done))
        return Next::WHEN_DONE;
    return Next::NEXT_TICK;
}

EntryHandlers::Next EntryHandlers::applyDeal(const LogEntry& entry, const TablePhase::Done& done) {
    // The first 51 cards return here, so a deal is read without a pause; the 52nd starts the
    // animation.
    if (!_dealing->collect(entry))
        return Next::AT_ONCE;
    _onDealt();
    _dealing->animate(done);
    return Next::WHEN_DONE;
}

void EntryHandlers::applyInstantly(const LogEntry& entry) {
    switch (entry.cmd) {
    case Cmd::SEAT:
        return _seating->applySeat(entry);
    case Cmd::DISCONNECT:
    case Cmd::RECONNECT:
        return _seating->setDisconnected(entry.player, entry.cmd == Cmd::DISCONNECT);
    case Cmd::DIRECTION:
        return _passing->applyDirection(entry);
    case Cmd::PASSED:
    case Cmd::PASSED_STUB:
        return _passing->applyPassed(entry);
    case Cmd::RECEIVED:
    case Cmd::RECEIVED_STUB:
        return _passing->applyReceived(entry);
    case Cmd::TURN:
        // A message from the exchange may still be open when play begins.
        _passing->closeMessage();
        return _tricks->applyTurn(entry);
    case Cmd::WINNER:
        return _tricks->applyWinner(entry);
    case Cmd::HEARTS_BROKEN:
        return client_core::SoundManager::instance().playSound(client_core::sound::HEARTS_BROKEN);
    case Cmd::MOON_SHOT:
        return _mooning->close();
    default:
        return;
    }
}

} // namespace qrn::card_games::hearts_core
