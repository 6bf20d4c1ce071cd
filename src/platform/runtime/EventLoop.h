#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/Subscription.h"

#include <memory>
#include <optional>

namespace asio {
class io_context;
}

namespace platform {

struct UncaughtError;

// The program's one thread of work. Each turn runs the timers that are due, then the sockets' completions,
// then the host's hooks (input and the frame); between turns it sleeps. Every handler runs under one guard,
// which hands whatever escapes to the uncaught-error handler.
//
// The entry point or the test owns the loop, and it outlives everything that uses it.
class EventLoop {
public:
    using Callback = std::function<void()>;

    // Hands a callback to the loop from any thread. It does nothing once the loop is gone.
    using Poster = std::function<void(Callback)>;

    explicit EventLoop(const Clock& clock);
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;
    ~EventLoop();

    // The loop of the calling thread; throws when it has none.
    static EventLoop& current();

    const Clock& clock() const;
    asio::io_context& io();

    // Runs the callback once, after the delay but no sooner than the next turn. Callbacks that are due at
    // the same time run in the order in which they were scheduled.
    Subscription schedule(double delayMs, Callback callback);

    // Runs the callback in the next turn. It cannot be withdrawn, so it refers to its owner `weakly`.
    void post(Callback callback);
    Poster poster();

    // Runs the hook at the end of every turn. A hook does not keep the loop from sleeping.
    Subscription everyTurn(Callback hook);

    // Without a handler, errors leave the loop as they were thrown.
    Subscription handleUncaughtErrors(std::function<void(const UncaughtError&)> handler);
    void guard(const Callback& handler);
    void reportUncaught(const UncaughtError& error);

    // Turns until `exit` is called, and returns its code. The first code given stands.
    int run();
    void exit(int code);
    std::optional<int> exitCode() const;

    // The steps of `run`, for those who drive the loop themselves. `turn` tells whether any timer or
    // completion ran; `sleep` ends early when a socket or another thread has something to deliver.
    bool turn();
    void sleep(double maxMs);
    std::optional<double> nextDueTime() const;

private:
    struct State;

    bool runDueTimers();
    bool runCompletions();
    void runHooks();

    std::shared_ptr<State> _state;
};

} // namespace platform
