#pragma once

#include "card_games/hearts_core/scenes/play/TablePhase.h"

namespace qrn::card_games::hearts_core {

// A shot moon: the dialog in which the local player chooses how it is scored, or the news that another has
// shot it.
class Mooning : public TablePhase {
public:
    explicit Mooning(const Table& table) : TablePhase(table) {}

    // Done when the dialog or the alert has faded in. Returns false, and is never done, when neither is
    // shown.
    bool applyMoonTurn(const client_core::LogEntry& entry, const Done& done);
    void close();

private:
    std::shared_ptr<client_core::AlertPopup> _preMoonMessage;
};

} // namespace qrn::card_games::hearts_core
