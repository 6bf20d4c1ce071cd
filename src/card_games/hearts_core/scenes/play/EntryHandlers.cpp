#include "card_games/hearts_core/scenes/play/EntryHandlers.h"

#include "card_games/client_core/managers/SoundManager.h"
#include "card_games/client_core/managers/SoundNames.h"

namespace qrn::card_games::hearts_core {

using client_core::LogEntry;
using Cmd = LogEntry::Cmd;

EntryHandlers::EntryHandlers(TableView& view, IHeartsEngine& engine, std::function<void()> onDealt)
    : _view(view), _engine(engine), _onDealt(std::move(onDealt)) {}

EntryHandlers::Next EntryHandlers::apply(const LogEntry& entry, const TablePhase::Done& done) {
    if (isStubOfOwnCard(entry)) {
        return entry.cmd == Cmd::DealStub ? Next::AT_ONCE : Next::NEXT_TICK;
    }
    switch (entry.cmd) {
    case Cmd::State:
        return applyState(entry.after, done);
    case Cmd::Deal:
    case Cmd::DealStub:
        return applyDeal(entry, done);
    case Cmd::Choice:
        _tricks->applyChoice(entry, done);
        return Next::WHEN_DONE;
    case Cmd::MoonTurn:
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
        entry.cmd == Cmd::DealStub || entry.cmd == Cmd::PassedStub || entry.cmd == Cmd::ReceivedStub;
    return isStub && entry.player == _engine.myPlayerId();
}

EntryHandlers::Next EntryHandlers::applyState(const std::string& state, const TablePhase::Done& done) {
    if (state == "dealing") {
        _view.myHand().setMaxSelections(0);
    } else if (state == "scored") {
        _tricks->clearTrickArea();
    } else if (state == "exchanged" && _passing->showReceivedCards(done)) {
        return Next::WHEN_DONE;
    }
    return Next::NEXT_TICK;
}

EntryHandlers::Next EntryHandlers::applyDeal(const LogEntry& entry, const TablePhase::Done& done) {
    if (!_dealing->collect(entry)) {
        return Next::AT_ONCE;
    }
    _onDealt();
    _dealing->animate(done);
    return Next::WHEN_DONE;
}

void EntryHandlers::applyInstantly(const LogEntry& entry) {
    switch (entry.cmd) {
    case Cmd::Seat:
        return _seating->applySeat(entry);
    case Cmd::Disconnect:
    case Cmd::Reconnect:
        return _seating->setDisconnected(entry.player, entry.cmd == Cmd::Disconnect);
    case Cmd::Direction:
        return _passing->applyDirection(entry);
    case Cmd::Passed:
    case Cmd::PassedStub:
        return _passing->applyPassed(entry);
    case Cmd::Received:
    case Cmd::ReceivedStub:
        return _passing->applyReceived(entry);
    case Cmd::Turn:
        _passing->closeMessage();
        return _tricks->applyTurn(entry);
    case Cmd::Winner:
        return _tricks->applyWinner(entry);
    case Cmd::HeartsBroken:
        return client_core::SoundManager::instance().playSound(client_core::sound::HEARTS_BROKEN);
    case Cmd::MoonShot:
        return _mooning->close();
    default:
        return;
    }
}

} // namespace qrn::card_games::hearts_core
