#pragma once

#include "platform/runtime/Disposable.h"
#include "platform/runtime/Event.h"

#include <type_traits>

namespace platform {

// A source of events. Listeners are told in the order in which they were added; one that is removed during
// a dispatch is not called afterwards, and one that is added waits for the next. Disposal removes them all.
class EventDispatcher : public Disposable {
public:
    ~EventDispatcher() override;

    // The handler takes the event, or nothing.
    template <class EventClass, class Handler>
    Subscription addEventListener(EventType<EventClass> type, Handler handler) {
        return listen(
            type.name,
            [handler = std::move(handler)](Event& event) {
                if constexpr (std::is_invocable_v<const Handler&, EventClass&>)
                    handler(dynamic_cast<EventClass&>(event));
                else
                    handler();
            });
    }

    // The same for a member function. A Disposable owner is referred to weakly.
    template <class EventClass, class Owner, class Method>
    Subscription addEventListener(EventType<EventClass> type, Owner* owner, Method method) {
        auto call = [owner, method](Event& event) {
            if constexpr (std::is_invocable_v<Method, Owner*, EventClass&>)
                (owner->*method)(dynamic_cast<EventClass&>(event));
            else
                (owner->*method)();
        };
        if constexpr (std::is_convertible_v<Owner*, Disposable*>)
            return listen(type.name, owner->weakly(call));
        else
            return listen(type.name, call);
    }

    template <class EventClass>
    bool hasEventListener(EventType<EventClass> type) const {
        return hasListener(type.name);
    }

    void dispatchEvent(Event& event);
    void dispatchEvent(Event&& event) { dispatchEvent(event); }

protected:
    void onDispose() override;

    // Where a bubbling event goes next.
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    struct Listener;
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    Subscription listen(std::string_view type, std::function<void(Event&)> handler);
    bool hasListener(std::string_view type) const;
    void removeListeners();
    static void tell(const Listeners& listeners, Event& event);

    std::shared_ptr<Listeners> _listeners;
};

} // namespace platform
