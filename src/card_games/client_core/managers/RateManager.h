#pragma once

#include "card_games/client_core/managers/Manager.h"

namespace platform {
class RatingKit;
}

namespace qrn::card_games::client_core {

// Feeds the store's rating prompt with launches and finished games. When to ask is up to the kit.
class RateManager : public Manager<RateManager> {
public:
    static constexpr std::string_view NAME = "RateManager";
    static constexpr std::string_view FULL_STOP{};

    explicit RateManager(SingletonBlocker);

    bool isSupported() const { return _kit != nullptr; }

    // Every return from the background counts as a launch by itself.
    void appLaunched();
    void fireEvent();

private:
    std::shared_ptr<platform::RatingKit> _kit;
};

} // namespace qrn::card_games::client_core
