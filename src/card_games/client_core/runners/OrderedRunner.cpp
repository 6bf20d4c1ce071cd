/*
 * Runs the queue as a loop of two methods: executor starts a task, and its completion leads
 * through task_completed back to executor, until the queue is empty and the runner finishes.
 */
#include "card_games/client_core/runners/OrderedRunner.h"

#include "card_games/client_core/helpers/Timers.h"

namespace qrn::card_games::client_core {

void OrderedRunner::executor() {
    _currentTask = takeNextTask();
    if (!_currentTask) {
        _completion.cancel();
        finish();
        return;
    }
    // Listening starts before the run, since a task may complete inside it.
    _completion = _currentTask->addEventListener(TaskEvent::COMPLETED, this, &OrderedRunner::task_completed);
    _currentTask->run();
}

void OrderedRunner::task_completed() {
    _completion.cancel();
    const bool withTimer = std::exchange(_currentTask, nullptr)->execWithTimer();
    const int run = runCount();
    countCompletedTask();
    // A listener that cleared the runner and added a task has started that task already.
    if (runCount() != run)
        return;
    // Checked again after the delay, in which a clear and an add may have started another run.
    if (withTimer) {
        Timers::delayOnce(0, weakly([this, run] {
                              if (runCount() == run)
                                  executor();
                          }));
    } else {
        executor();
    }
}

} // namespace qrn::card_games::client_core
