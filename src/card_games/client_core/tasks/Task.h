#pragma once

#include "card_games/client_core/events/TaskEvent.h"
#include "platform/runtime/EventDispatcher.h"

#include <string>

namespace qrn::card_games::client_core {

// One unit of work, owned by the runner that it was added to. Its function calls `completed` exactly once:
// before it returns, or later from a callback that holds on to the task.
class Task : public platform::EventDispatcher {
public:
    using Function = std::function<void(const std::shared_ptr<Task>&)>;

    Task(Function func, std::string tag, bool executeWithTimer = true);

    const std::string& tag() const { return _tag; }
    void setTag(std::string tag) { _tag = std::move(tag); }

    // Whether the next task waits for the next timer tick, or starts inside this one's completion.
    bool execWithTimer() const { return _execWithTimer; }
    void setExecWithTimer(bool execWithTimer) { _execWithTimer = execWithTimer; }

    void run();
    void completed();

private:
    Function _func;
    std::string _tag;
    bool _execWithTimer;
};

} // namespace qrn::card_games::client_core
