#include "card_games/client_core/runners/OrderedRunner.h"

#include "card_games/client_core/helpers/Timers.h"

namespace qrn::card_games::client_core {

void OrderedRunner::executor() {
    _currentTask = takeNextTask();
    if (!_currentTask) {
        finish();
        return;
    }
    _completion = _currentTask->addEventListener(TaskEvent::COMPLETED, this, &OrderedRunner::task_completed);
    _currentTask->run();
}

void OrderedRunner::task_completed() {
    _completion.cancel();
    const bool withTimer = std::exchange(_currentTask, nullptr)->execWithTimer();
    countCompletedTask();
    if (withTimer)
        Timers::delayOnce(0, weakly([this] { executor(); }));
    else
        executor();
}

} // namespace qrn::card_games::client_core
