#pragma once

#include "platform/runtime/Timer.h"

namespace qrn::card_games::client_core {
class GamePlayer;
class IEngine;
} // namespace qrn::card_games::client_core

namespace qrn::card_games::hearts_core {

// Lights up the seat that has to move and counts its last seconds down. The table owns one and restarts it at
// every turn. What happens when the time is up is the engine's business.
class TurnCountdown {
public:
    explicit TurnCountdown(const client_core::IEngine& engine) : _engine(engine) {}

    // The time-out is an instant on the engine's clock.
    void start(client_core::GamePlayer& seat, double timeoutAt);
    void stop();

private:
    void tick();

    const client_core::IEngine& _engine;
    client_core::GamePlayer* _turnPlayer = nullptr;
    int _turnTimeout = 0;
    platform::Timer _timer;
};

} // namespace qrn::card_games::hearts_core
