/*
 * Passes the task to its own function as a shared pointer, so that a later callback can keep it
 * alive until `completed` dispatches the event.
 */
#include "card_games/client_core/tasks/Task.h"

namespace qrn::card_games::client_core {

Task::Task(Function func, std::string tag, bool executeWithTimer)
    : _func(std::move(func)), _tag(std::move(tag)), _execWithTimer(executeWithTimer) {}

void Task::run() {
    _func(sharedAs<Task>());
}

void Task::completed() {
    dispatchEvent(TaskEvent(TaskEvent::COMPLETED));
}

} // namespace qrn::card_games::client_core
