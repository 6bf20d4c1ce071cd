/*
 * Marks one seat at a time as active and runs a one-second timer that writes the remaining seconds
 * on it. Running out clears the figure but leaves the seat active until stop or the next start.
 */
#include "card_games/hearts_core/scenes/play/TurnCountdown.h"

#include "card_games/client_core/engine/IEngine.h"
#include "card_games/client_core/widgets/GamePlayer.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Trace.h"

namespace qrn::card_games::hearts_core {

namespace {

constexpr double TICK_MS = 1000;
constexpr int FIRST_SECOND_SHOWN = 10;

} // namespace

void TurnCountdown::start(client_core::GamePlayer& seat, double timeoutAt) {
    // The previous seat has to lose its light and figure before the pointer moves on.
    stop();
    _turnPlayer = &seat;
    seat.setActive(true);

    const double now = _engine.estimatedTime();
    // Without an estimate of the engine's clock the seat stays lit, but no seconds are counted.
    if (now == 0) {
        platform::trace("Estimated time is false");
        return;
    }
    // The first figure shows a second from now.
    _turnTimeout = platform::truncateToInt(timeoutAt - now - 1);
    _timer.start(TICK_MS, platform::Timer::ENDLESS, [this] { tick(); });
}

void TurnCountdown::stop() {
    _timer.stop();
    if (_turnPlayer) {
        _turnPlayer->setActive(false);
        _turnPlayer->setTimeout("");
        _turnPlayer = nullptr;
    }
}

void TurnCountdown::tick() {
    // With 12.4 seconds left at the start the count begins at 11, which is not shown; the second
    // tick shows 10, the twelfth 0, and the thirteenth clears the figure.
    if (_turnTimeout < 0) {
        _turnPlayer->setTimeout("");
        _timer.stop();
        return;
    }
    if (_turnTimeout <= FIRST_SECOND_SHOWN)
        _turnPlayer->setTimeout(std::to_string(_turnTimeout));
    --_turnTimeout;
}

} // namespace qrn::card_games::hearts_core
