#pragma once

#include "platform/runtime/Subscription.h"

#include <memory>
#include <utility>

namespace platform {

// Marks the length of a handler. Whatever is disposed meanwhile keeps its memory until the outermost scope
// ends, so a handler may dispose its own caller. The loop and every dispatch open one.
class CallScope {
public:
    CallScope();
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;
    ~CallScope();
};

// An object whose life ends at once with `dispose`, while its memory goes with the last shared_ptr.
class Disposable : public std::enable_shared_from_this<Disposable> {
public:
    Disposable() = default;
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    virtual ~Disposable();

    // Silences the object's weak callbacks, drops its subscriptions and runs `onDispose`. Only the first
    // call counts.
    void dispose();
    bool isDisposed() const { return _disposed; }

    // Wraps a callback so that it does nothing once this object is disposed or gone, and holds the object
    // while it runs.
    template <class Callback>
    auto weakly(Callback callback) {
        return [life = life(), callback = std::move(callback)](auto&&... arguments) {
            if (Disposable* const owner = *life) {
                const auto held = owner->weak_from_this().lock();
                callback(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

protected:
    // Overrides call their base's.
    virtual void onDispose() {}

    template <class Self>
    std::shared_ptr<Self> sharedAs() {
        return std::static_pointer_cast<Self>(shared_from_this());
    }

    Subscriptions _subscriptions;

private:
    // Points to the object until its life ends. Unlike a weak_ptr it can be had inside a constructor.
    std::shared_ptr<Disposable* const> life();
    void endLife();

    std::shared_ptr<Disposable*> _life;
    bool _disposed = false;
};

} // namespace platform
