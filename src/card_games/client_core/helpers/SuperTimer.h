#pragma once

#include "platform/runtime/Disposable.h"
#include "platform/runtime/Timer.h"

namespace qrn::card_games::client_core {

// A timer that is started once and lets go of its callback when it is done. While it runs it keeps itself
// alive, so only a caller who may want to stop it has to hold on to it. `Timers` makes them.
class SuperTimer : public platform::Disposable {
public:
    // A repeat count of 0 means without end.
    SuperTimer(double delayInMs, int repeatCount, std::function<void()> onComplete);

    void start();
    void stop() { dispose(); }
    bool running() const { return _timer.running(); }

    // For the end of the application.
    static void stopAll();

protected:
    void onDispose() override;

private:
    void tick();

    platform::Timer _timer;
    double _delayInMs;
    int _repeatCount;
    std::function<void()> _onComplete;
    bool _started = false;
};

} // namespace qrn::card_games::client_core
