#pragma once

#include "card_games/hearts_core/scenes/play/TablePhase.h"

namespace qrn::card_games::hearts_core {

// The exchange of three cards before the first trick: the pass button, the messages, and the cards that go
// and come.
class Passing : public TablePhase {
public:
    explicit Passing(const Table& table);

    void applyDirection(const client_core::LogEntry& entry);
    void applyPassed(const client_core::LogEntry& entry);
    void applyReceived(const client_core::LogEntry& entry);
    // Gives the player time to look at the cards he got. Returns false, and is never done, when he got none.
    bool showReceivedCards(const Done& done);
    void closeMessage(bool fast = false);

private:
    void passCards();
    void showMessage(const std::string& message, client_core::AlertOptions options);

    std::vector<std::string> _receivedCardNames;
    std::shared_ptr<client_core::AlertPopup> _passMessage;
    platform::Timer _lookTimer;
};

} // namespace qrn::card_games::hearts_core
