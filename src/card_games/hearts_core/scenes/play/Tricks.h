#pragma once

#include "card_games/hearts_core/scenes/play/TablePhase.h"

namespace qrn::card_games::hearts_core {

// The play of the cards: whose turn it is, each card's flight to the trick area, and the trick's to its
// winner.
class Tricks : public TablePhase {
public:
    explicit Tricks(const Table& table);

    void applyTurn(const client_core::LogEntry& entry);
    // Done when the card has landed.
    void applyChoice(const client_core::LogEntry& entry, const Done& done);
    // The flight goes on while later entries are applied.
    void applyWinner(const client_core::LogEntry& entry);
    void clearTrickArea();

private:
    void chooseCard();

    bool _playerChoosing = false;
};

} // namespace qrn::card_games::hearts_core
