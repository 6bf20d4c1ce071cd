#pragma once

#include <functional>
#include <vector>

namespace platform {

// Something that was signed up for: a listener, a timer, a hook. Dropping the subscription ends it. It may
// outlive its source.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel);
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    void cancel();

    // Lets it go on for as long as its source lives. The callback must not refer to anything that may go
    // sooner, other than through `weakly`.
    void detach();

    explicit operator bool() const { return static_cast<bool>(_cancel); }

private:
    std::function<void()> _cancel;
};

// The subscriptions that end together, usually with their owner.
class Subscriptions {
public:
    Subscriptions& operator+=(Subscription subscription);
    void clear();

private:
    std::vector<Subscription> _items;
};

} // namespace platform
