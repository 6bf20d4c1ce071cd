#pragma once

#include "card_games/client_core/events/RunnerEvent.h"
#include "card_games/client_core/tasks/Task.h"

#include <deque>

namespace qrn::card_games::client_core {

// A queue of tasks; a subclass says how they are executed. Its owner holds it by a shared_ptr.
class Runner : public platform::EventDispatcher {
public:
    static constexpr std::string_view INITIALIZED_STATE = "initialized";
    static constexpr std::string_view RUNNING_STATE = "running";
    static constexpr std::string_view FINISHED_STATE = "finished";

    // A runner that has finished starts again, inside this call.
    void add(std::shared_ptr<Task> task);
    void addFunc(Task::Function func, std::string tag = "");

    void run();

    // Drops the waiting tasks and finishes without an event. A task in progress goes on.
    void clear();

    std::string_view state() const { return _state; }

    // The tasks that were waiting at the last `run`, and those completed since the runner was made.
    int totalCount() const { return _totalCount; }
    int completedCount() const { return _completedCount; }

protected:
    void onDispose() override;

    virtual void executor();

    // Null when the queue is empty.
    std::shared_ptr<Task> takeNextTask();
    // How often `run` was called, so that a step planned before the last one can see that it is out of date.
    int runCount() const { return _runCount; }
    void countCompletedTask();
    void finish();

private:
    std::deque<std::shared_ptr<Task>> _tasks;
    std::string_view _state = INITIALIZED_STATE;
    int _totalCount = 0;
    int _completedCount = 0;
    int _runCount = 0;
};

} // namespace qrn::card_games::client_core
