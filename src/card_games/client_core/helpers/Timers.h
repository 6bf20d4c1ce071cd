#pragma once

#include "card_games/client_core/helpers/SuperTimer.h"

namespace qrn::card_games::client_core {

// Starts timers. A callback never runs inside the call that asked for it, and runs even if the caller has
// gone, so it refers to its owner `weakly`.
class Timers {
public:
    Timers() = delete;

    // Every `delayInMs`, until it is stopped or has run `repeatCount` times.
    static std::shared_ptr<SuperTimer> delayRepeat(double delayInMs, std::function<void()> func,
                                                   int repeatCount = 0);
    static std::shared_ptr<SuperTimer> delayOnce(double delayInMs, std::function<void()> func);
};

} // namespace qrn::card_games::client_core
