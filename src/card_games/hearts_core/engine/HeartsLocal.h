#pragma once

#include "card_games/client_core/engine/Local.h"
#include "card_games/hearts_core/engine/IHeartsEngine.h"

namespace qrn::card_games::hearts_core {

// The local engine for Hearts: the three decisions, the player's rule settings and the history of results.
// An illegal move throws.
class HeartsLocal : public client_core::Local, public IHeartsEngine {
public:
    // An engine for the player whom the settings name.
    static std::shared_ptr<HeartsLocal> generate();

    explicit HeartsLocal(std::string myPlayerId);

    void pass(const std::vector<std::string>& cardNames) override;
    void choose(const std::string& cardName) override;
    void chooseMoon(MoonRule rule) override;

protected:
    void beforeStartSinglePlayer() override;
    void gameOverHandler(client_core::LogEntry& entry) override;
};

} // namespace qrn::card_games::hearts_core
