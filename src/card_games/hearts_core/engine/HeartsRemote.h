#pragma once

#include "card_games/client_core/engine/Remote.h"
#include "card_games/hearts_core/engine/IHeartsEngine.h"

namespace qrn::card_games::hearts_core {

// An online game of Hearts: the remote engine with the player's three decisions. The table owns it.
class HeartsRemote final : public client_core::Remote, public IHeartsEngine {
public:
    using Remote::Remote;

    // For the player whose name is in the settings.
    static std::shared_ptr<HeartsRemote> generate();

    void pass(const std::vector<std::string>& cardNames) override;
    void choose(const std::string& cardName) override;
    void chooseMoon(MoonRule rule) override;
};

} // namespace qrn::card_games::hearts_core
