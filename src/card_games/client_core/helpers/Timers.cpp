/*
 * Builds timers, starts them at once and hands them back.
 */
#include "card_games/client_core/helpers/Timers.h"

namespace qrn::card_games::client_core {

std::shared_ptr<SuperTimer> Timers::delayRepeat(double delayInMs, std::function<void()> func,
                                                int repeatCount) {
    auto timer = std::make_shared<SuperTimer>(delayInMs, repeatCount, std::move(func));
    timer->start();
    return timer;
}

std::shared_ptr<SuperTimer> Timers::delayOnce(double delayInMs, std::function<void()> func) {
    // A single shot is a repeat with a count of 1; leaving the count at its default of 0 would
    // repeat without end.
    return delayRepeat(delayInMs, std::move(func), 1);
}

} // namespace qrn::card_games::client_core
