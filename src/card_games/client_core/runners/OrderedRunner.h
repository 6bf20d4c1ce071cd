#pragma once

#include "card_games/client_core/runners/Runner.h"

namespace qrn::card_games::client_core {

// Executes its tasks strictly one after another. It has no time-out: a task that never completes holds up
// the rest for good.
class OrderedRunner : public Runner {
protected:
    void executor() override;

private:
    void task_completed();

    std::shared_ptr<Task> _currentTask;
    platform::Subscription _completion;
};

} // namespace qrn::card_games::client_core
