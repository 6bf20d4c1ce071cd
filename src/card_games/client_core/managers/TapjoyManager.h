#pragma once

#include "card_games/client_core/managers/Manager.h"

namespace qrn::card_games::client_core {

// Connects to the offer-wall network at start-up. Nothing depends on whether that succeeds.
class TapjoyManager : public Manager<TapjoyManager> {
public:
    static constexpr std::string_view NAME = "TapjoyManager";

    explicit TapjoyManager(SingletonBlocker);
};

} // namespace qrn::card_games::client_core
