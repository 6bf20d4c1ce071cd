/*
 * Keeps the queue, the state and the counts, and leaves the pace to the executor of a subclass,
 * which takes tasks, counts them and calls finish.
 */
#include "card_games/client_core/runners/Runner.h"

#include "platform/runtime/Error.h"

namespace qrn::card_games::client_core {

void Runner::add(std::shared_ptr<Task> task) {
    _tasks.push_back(std::move(task));
    // Before the first run tasks only gather; during a run the executor comes to them by itself.
    if (_state == FINISHED_STATE)
        run();
}

void Runner::addFunc(Task::Function func, std::string tag) {
    add(std::make_shared<Task>(std::move(func), std::move(tag)));
}

void Runner::run() {
    // Keeps the runner alive until executor returns, even if a listener releases it.
    const auto held = shared_from_this();
    _state = RUNNING_STATE;
    ++_runCount;
    _totalCount = static_cast<int>(_tasks.size());
    executor();
}

void Runner::clear() {
    _tasks.clear();
    _state = FINISHED_STATE;
}

void Runner::onDispose() {
    clear();
    EventDispatcher::onDispose();
}

void Runner::executor() {
    throw platform::Error("You must override the executor method.");
}

std::shared_ptr<Task> Runner::takeNextTask() {
    if (_tasks.empty())
        return nullptr;
    auto task = std::move(_tasks.front());
    _tasks.pop_front();
    return task;
}

void Runner::countCompletedTask() {
    // Listeners see the count without this task: 0 at the first one.
    dispatchEvent(RunnerEvent(RunnerEvent::TASK_COMPLETED));
    ++_completedCount;
}

void Runner::finish() {
    _state = FINISHED_STATE;
    dispatchEvent(RunnerEvent(RunnerEvent::FINISHED));
}

} // namespace qrn::card_games::client_core
