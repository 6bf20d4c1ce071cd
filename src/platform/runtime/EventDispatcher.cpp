/*
 * Tells listeners of events, going up through the parents when the event bubbles. dispatchEvent()
 * fixes the way and its lists first, then tell() runs the handlers of one stop after another.
 * Ending a subscription or calling removeListeners() marks a listener as removed besides unlisting
 * it, so that a dispatch under way skips it too.
 */
#include "platform/runtime/EventDispatcher.h"

#include <algorithm>

namespace platform {

struct EventDispatcher::Listener {
    std::string_view type;
    std::function<void(Event&)> handler;
    bool removed = false;
};

EventDispatcher::~EventDispatcher() {
    removeListeners();
}

void EventDispatcher::dispatchEvent(Event& event) {
    struct Stop {
        EventDispatcher* dispatcher;
        std::shared_ptr<Disposable> held;
        std::shared_ptr<Listeners> listeners;
    };

    // The way up is fixed beforehand, since a listener may move or dispose any object on it.
    const CallScope scope;
    const auto heldTarget = weak_from_this().lock();
    std::vector<Stop> way;
    // Only objects that have a listener for the type now become stops; one that gets its first
    // during the dispatch is not told.
    for (auto* next = this; next; next = event.bubbles() ? next->eventParent() : nullptr)
        if (next->hasListener(event.type()))
            way.push_back({next, next->weak_from_this().lock(), next->_listeners});

    event._target = this;
    // Reset so that an event stopped once can be dispatched again; a prevented default is carried
    // over.
    event._stopped = false;
    for (const Stop& stop : way) {
        event._currentTarget = stop.dispatcher;
        tell(*stop.listeners, event);
        if (event._stopped)
            break;
    }
}

void EventDispatcher::tell(const Listeners& listeners, Event& event) {
    // Handlers may change the list, so a copy is walked: a listener added meanwhile waits for the
    // next event, and a removed one is skipped by its flag.
    for (const auto& listener : Listeners(listeners))
        if (!listener->removed && listener->type == event.type())
            listener->handler(event);
}

void EventDispatcher::onDispose() {
    removeListeners();
}

Subscription EventDispatcher::listen(std::string_view type, std::function<void(Event&)> handler) {
    if (isDisposed())
        return {};
    if (!_listeners)
        _listeners = std::make_shared<Listeners>();
    _listeners->push_back(std::make_shared<Listener>(Listener{type, std::move(handler)}));

    // Weak pointers let the subscription outlast the dispatcher.
    return Subscription([weakAll = std::weak_ptr(_listeners), weakOne = std::weak_ptr(_listeners->back())] {
        const auto all = weakAll.lock();
        const auto one = weakOne.lock();
        if (all && one) {
            one->removed = true;
            std::erase(*all, one);
        }
    });
}

bool EventDispatcher::hasListener(std::string_view type) const {
    return _listeners && std::ranges::any_of(
                             *_listeners, [type](const auto& each) { return each->type == type; });
}

void EventDispatcher::removeListeners() {
    if (!_listeners)
        return;
    for (const auto& listener : std::exchange(*_listeners, {}))
        listener->removed = true;
}

} // namespace platform
