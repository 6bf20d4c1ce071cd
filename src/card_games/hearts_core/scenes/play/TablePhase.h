#pragma once

#include "card_games/client_core/engine/LogEntry.h"
#include "card_games/hearts_core/engine/IHeartsEngine.h"
#include "card_games/hearts_core/scenes/play/Seating.h"
#include "card_games/hearts_core/scenes/play/TableView.h"
#include "card_games/hearts_core/scenes/play/TurnCountdown.h"

namespace qrn::card_games::hearts_core {

// The base of the classes that each carry one phase of a hand: they apply its log entries to the table and
// hand the player's moves to the engine. An entry that does not fit the table throws a BadEntry. The table
// owns them.
class TablePhase : public platform::Disposable {
public:
    // Ends an entry that takes time. It is never called before the function that was given it has returned.
    using Done = std::function<void()>;

    struct Table {
        TableView& view;
        IHeartsEngine& engine;
        const Seating& seating;
        TurnCountdown& countdown;
    };

protected:
    explicit TablePhase(const Table& table)
        : _view(table.view), _engine(table.engine), _countdown(table.countdown), _seating(table.seating) {}

    int seatOf(const std::string& playerId) const { return _seating.indexForPlayerId(playerId); }
    // The seat that gets the entry's card. The local player has to be told which card it is.
    int receiverOf(const client_core::LogEntry& entry) const;
    // Takes the entry's card out of its player's hand; from an opponent's, any card.
    std::shared_ptr<client_core::Card> takeCard(const client_core::LogEntry& entry, bool addToParent);
    // Takes back whatever the player has selected, and lets him select nothing more.
    void endSelection();

    TableView& _view;
    IHeartsEngine& _engine;
    TurnCountdown& _countdown;

private:
    const Seating& _seating;
};

} // namespace qrn::card_games::hearts_core
