/*
 * Holds a cancel callback that runs at most once, on `cancel` or destruction, unless detached.
 */
#include "platform/runtime/Subscription.h"

#include <utility>

namespace platform {

Subscription::Subscription(std::function<void()> cancel) : _cancel(std::move(cancel)) {}

Subscription::Subscription(Subscription&& other) noexcept : _cancel(std::exchange(other._cancel, nullptr)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    // Takes the old callback, which runs on return, when the new one is already in place.
    const Subscription previous(std::exchange(_cancel, std::exchange(other._cancel, nullptr)));
    return *this;
}

Subscription::~Subscription() {
    cancel();
}

void Subscription::cancel() {
    // Emptied first, so a callback that cancels again does nothing.
    if (const auto end = std::exchange(_cancel, nullptr))
        end();
}

void Subscription::detach() {
    _cancel = nullptr;
}

Subscriptions& Subscriptions::operator+=(Subscription subscription) {
    _items.push_back(std::move(subscription));
    return *this;
}

void Subscriptions::clear() {
    // Empties the list before anything ends.
    const auto ending = std::exchange(_items, {});
}

} // namespace platform
