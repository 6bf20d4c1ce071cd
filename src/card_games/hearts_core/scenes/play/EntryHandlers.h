#pragma once

#include "card_games/hearts_core/scenes/play/Dealing.h"
#include "card_games/hearts_core/scenes/play/Mooning.h"
#include "card_games/hearts_core/scenes/play/Passing.h"
#include "card_games/hearts_core/scenes/play/Tricks.h"

namespace qrn::card_games::hearts_core {

// Applies one log entry after another to the table, each through the phase that it belongs to, and so sets
// the pace of the game on the screen. The table owns it.
class EntryHandlers : public platform::Disposable {
public:
    // When the entry after this one may start.
    enum class Next {
        AT_ONCE,
        NEXT_TICK,
        WHEN_DONE,
    };

    // `onDealt` is called when a deal is complete, before any of its cards moves.
    EntryHandlers(TableView& view, IHeartsEngine& engine, std::function<void()> onDealt);

    const PlayerData& playerData() const { return _seating->playerData(); }

    // Calls `done` later if it returns WHEN_DONE, and never otherwise. Throws a BadEntry.
    Next apply(const client_core::LogEntry& entry, const TablePhase::Done& done);

protected:
    void onDispose() override;

private:
    bool isStubOfOwnCard(const client_core::LogEntry& entry) const;
    Next applyState(const std::string& state, const TablePhase::Done& done);
    Next applyDeal(const client_core::LogEntry& entry, const TablePhase::Done& done);
    void applyInstantly(const client_core::LogEntry& entry);
    TablePhase::Table table() { return {_view, _engine, *_seating, _countdown}; }

    TableView& _view;
    IHeartsEngine& _engine;
    std::function<void()> _onDealt;
    TurnCountdown _countdown{_engine};
    std::shared_ptr<Seating> _seating = std::make_shared<Seating>(_view, _engine);
    std::shared_ptr<Dealing> _dealing = std::make_shared<Dealing>(table());
    std::shared_ptr<Passing> _passing = std::make_shared<Passing>(table());
    std::shared_ptr<Tricks> _tricks = std::make_shared<Tricks>(table());
    std::shared_ptr<Mooning> _mooning = std::make_shared<Mooning>(table());
};

} // namespace qrn::card_games::hearts_core
