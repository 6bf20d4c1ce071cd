/*
 * Runs timers that a shared registry owns while they are active. start() enters the timer there,
 * and disposal, through stop() or at the last tick, halts the clock, drops the callback and
 * removes the entry.
 */
#include "card_games/client_core/helpers/SuperTimer.h"

#include "platform/runtime/Error.h"

#include <map>

namespace qrn::card_games::client_core {
namespace {

std::map<const SuperTimer*, std::shared_ptr<SuperTimer>> runningTimers;

} // namespace

SuperTimer::SuperTimer(double delayInMs, int repeatCount, std::function<void()> onComplete)
    : _delayInMs(delayInMs), _repeatCount(repeatCount), _onComplete(std::move(onComplete)) {}

void SuperTimer::start() {
    if (std::exchange(_started, true))
        throw platform::Error("Super timers are so super they don't support multiple start()'s.");
    if (isDisposed())
        return;
    runningTimers.emplace(this, sharedAs<SuperTimer>());
    _timer.start(_delayInMs, _repeatCount, weakly([this] { tick(); }));
}

void SuperTimer::stopAll() {
    // Each stop() erases its own entry through onDispose(), so the loop takes the first one afresh
    // rather than walk a changing map.
    while (!runningTimers.empty())
        runningTimers.begin()->second->stop();
}

void SuperTimer::onDispose() {
    _timer.stop();
    _onComplete = nullptr;
    runningTimers.erase(this);
}

void SuperTimer::tick() {
    // Copied because stop() clears the field, and the last tick must still reach the callback.
    const auto onComplete = _onComplete;
    if (!_timer.running())
        stop();
    if (onComplete)
        onComplete();
}

} // namespace qrn::card_games::client_core
