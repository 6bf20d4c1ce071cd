/*
 * Drives one thread's work: callbacks wait as timers in a map ordered by due time, as completions
 * in an asio context, or as hooks that run at the end of a turn. `run` alternates `turn` with a
 * sleep inside asio, so a socket or a posted callback can wake it. State is shared so that
 * subscriptions can hold it weakly and outlive the loop. It has no lock: other threads must come
 * in through a `poster`, and timers, hooks and `exit` belong to the loop's own thread.
 */
#include "platform/runtime/EventLoop.h"

#include "platform/runtime/Disposable.h"
#include "platform/runtime/Error.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>

#include <algorithm>
#include <map>
#include <mutex>

namespace platform {
namespace {

// However busy the sockets are, timers and frames get their turn.
constexpr int MAX_COMPLETIONS_PER_TURN = 512;

// One minute. The cap also keeps a timer in the far future from overflowing the wait that is
// handed to asio.
constexpr double LONGEST_SLEEP_MS = 60'000;

thread_local EventLoop* currentLoop = nullptr;

// The way into the loop for other threads, which may outlive it.
struct Inbox {
    std::mutex mutex;
    asio::io_context* io = nullptr;
};

} // namespace

struct EventLoop::State {
    using TimerKey = std::pair<double, std::uint64_t>; // when it is due, and its serial number

    // Runs after `io` and `inbox` are built, which their order of declaration ensures.
    explicit State(const Clock& source) : clock(source) { inbox->io = &io; }

    const Clock& clock;
    asio::io_context io{1};
    // Without this, asio would stop the context whenever no socket work was pending, and sleeping
    // would return at once.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning = asio::make_work_guard(io);
    std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
    std::map<TimerKey, Callback> timers;
    std::map<std::uint64_t, Callback> hooks;
    std::uint64_t nextSerial = 0;
    std::function<void(const UncaughtError&)> uncaughtErrorHandler;
    std::optional<int> exitCode;
    // Read before the constructor makes the new loop current, so nested loops on a thread must be
    // destroyed in reverse order.
    EventLoop* previousLoop = currentLoop;
};

EventLoop::EventLoop(const Clock& clock) : _state(std::make_shared<State>(clock)) {
    currentLoop = this;
}

EventLoop::~EventLoop() {
    {
        // A poster holds this lock while it posts, so none can still be using the context once it
        // is cleared here.
        const std::lock_guard lock(_state->inbox->mutex);
        _state->inbox->io = nullptr;
    }
    // What the callbacks own may still want the loop while it goes.
    while (!_state->timers.empty())
        _state->timers.extract(_state->timers.begin());
    currentLoop = _state->previousLoop;
}

EventLoop& EventLoop::current() {
    if (!currentLoop)
        throw Error("This thread has no event loop.");
    return *currentLoop;
}

const Clock& EventLoop::clock() const {
    return _state->clock;
}

asio::io_context& EventLoop::io() {
    return _state->io;
}

Subscription EventLoop::schedule(double delayMs, Callback callback) {
    // A negative or NaN delay counts as 0. At time 100, a delay of -5 gives 100 and not 95, which
    // would sort before the limit of a turn in progress.
    const State::TimerKey key{clock().now() + std::max(0.0, delayMs), _state->nextSerial++};
    _state->timers.emplace(key, std::move(callback));
    return Subscription([weakState = std::weak_ptr(_state), key] {
        if (const auto state = weakState.lock())
            state->timers.extract(key);
    });
}

void EventLoop::post(Callback callback) {
    // Dropping the subscription would cancel the callback at once.
    schedule(0, std::move(callback)).detach();
}

EventLoop::Poster EventLoop::poster() {
    return [inbox = _state->inbox](Callback callback) {
        const std::lock_guard lock(inbox->mutex);
        if (inbox->io)
            asio::post(*inbox->io, std::move(callback));
    };
}

Subscription EventLoop::everyTurn(Callback hook) {
    const std::uint64_t serial = _state->nextSerial++;
    _state->hooks.emplace(serial, std::move(hook));
    return Subscription([weakState = std::weak_ptr(_state), serial] {
        if (const auto state = weakState.lock())
            state->hooks.extract(serial);
    });
}

Subscription EventLoop::handleUncaughtErrors(std::function<void(const UncaughtError&)> handler) {
    // The handler before is put back when the subscription ends, so nested handlers must end in
    // reverse order.
    auto previous = std::exchange(_state->uncaughtErrorHandler, std::move(handler));
    return Subscription([weakState = std::weak_ptr(_state), previous = std::move(previous)] {
        if (const auto state = weakState.lock())
            state->uncaughtErrorHandler = previous;
    });
}

void EventLoop::guard(const Callback& handler) {
    const CallScope scope;
    try {
        handler();
    } catch (...) {
        if (!_state->uncaughtErrorHandler)
            throw;
        reportUncaught(UncaughtError::from(std::current_exception()));
    }
}

void EventLoop::reportUncaught(const UncaughtError& error) {
    // A copy, because the handler may be replaced while it runs.
    const auto handler = _state->uncaughtErrorHandler;
    if (!handler)
        throw Error(error.message, error.id);
    handler(error);
}

int EventLoop::run() {
    // A turn comes first, so even an `exit` called before `run` lets one turn finish.
    for (turn(); !_state->exitCode; turn())
        sleep(nextDueTime().value_or(clock().now() + LONGEST_SLEEP_MS) - clock().now());
    // Clears the code, so that the loop can be run again.
    return *std::exchange(_state->exitCode, std::nullopt);
}

void EventLoop::exit(int code) {
    _state->exitCode = _state->exitCode.value_or(code);
}

std::optional<int> EventLoop::exitCode() const {
    return _state->exitCode;
}

bool EventLoop::turn() {
    const bool ranTimers = runDueTimers();
    const bool ranCompletions = runCompletions();
    // Hooks come last and see what the timers and completions of this turn have done.
    runHooks();
    return ranTimers || ranCompletions;
}

void EventLoop::sleep(double maxMs) {
    if (maxMs <= 0)
        return;
    const std::chrono::duration<double, std::milli> wait(std::min(maxMs, LONGEST_SLEEP_MS));
    // Rounds up, since a wait of 0.0004 ms cut to 0 would make the loop spin until the timer is
    // due.
    guard([&] { _state->io.run_one_for(std::chrono::ceil<std::chrono::microseconds>(wait)); });
}

std::optional<double> EventLoop::nextDueTime() const {
    if (_state->timers.empty())
        return std::nullopt;
    return _state->timers.begin()->first.first;
}

bool EventLoop::runDueTimers() {
    // Timers that are scheduled from here on sort after this key, and so wait for the next turn.
    const State::TimerKey limit{clock().now(), _state->nextSerial};
    auto& timers = _state->timers;
    bool ran = false;
    // With the time at 100 and the next serial at 7, a timer due at 100 with serial 6 runs, and
    // one added now with serial 7 waits.
    while (!timers.empty() && timers.begin()->first < limit) {
        guard(timers.extract(timers.begin()).mapped());
        ran = true;
    }
    return ran;
}

bool EventLoop::runCompletions() {
    int count = 0;
    // If a completion throws and the error is handled, `more` keeps its true, so that completion
    // counts and the next one still gets its turn.
    for (bool more = true; more && count < MAX_COMPLETIONS_PER_TURN; count += more ? 1 : 0)
        guard([&] { more = _state->io.poll_one() > 0; });
    return count > 0;
}

void EventLoop::runHooks() {
    // A hook may remove itself or any other.
    for (auto next = _state->hooks.begin(); next != _state->hooks.end();) {
        // Copies the hook, which may remove itself while running. Looking up the next serial
        // afterwards needs no iterator to survive the call, and reaches hooks added meanwhile.
        const auto [serial, hook] = *next;
        guard(hook);
        next = _state->hooks.upper_bound(serial);
    }
}

} // namespace platform
