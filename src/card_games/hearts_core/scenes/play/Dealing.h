#pragma once

#include "card_games/hearts_core/scenes/play/TablePhase.h"

namespace qrn::card_games::hearts_core {

// Collects the entries of a deal and then lets all its cards fly from the centre of the table to the hands.
class Dealing : public TablePhase {
public:
    explicit Dealing(const Table& table) : TablePhase(table) {}

    // Returns whether the entry completes the deal.
    bool collect(const client_core::LogEntry& entry);
    // Done when the last card has landed.
    void animate(const Done& done);

private:
    struct DealtCard {
        int seat;
        std::string name;
    };

    void launch(const DealtCard& dealt, double delay, const Done& onLanded);

    std::vector<DealtCard> _batch;
    platform::Timer _soundTimer;
};

} // namespace qrn::card_games::hearts_core
