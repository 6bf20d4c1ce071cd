#pragma once

#include <string_view>

namespace platform {

class EventDispatcher;

// The name of an event together with the class that carries it, so that the compiler checks each listener.
template <class EventClass>
struct EventType {
    std::string_view name;
};

// Something that happened, as its listeners see it. A subclass adds its types as constants and its data as
// members. An event lives on the stack for the length of its dispatch.
class Event {
public:
    static constexpr EventType<Event> ADDED_TO_STAGE{"addedToStage"};
    static constexpr EventType<Event> REMOVED_FROM_STAGE{"removedFromStage"};
    static constexpr EventType<Event> TRIGGERED{"triggered"};
    static constexpr EventType<Event> CHANGE{"change"};
    static constexpr EventType<Event> CLOSE{"close"};
    static constexpr EventType<Event> COMPLETE{"complete"};
    static constexpr EventType<Event> RESIZE{"resize"};

    static constexpr bool BUBBLES = true;

    template <class EventClass>
    explicit Event(EventType<EventClass> type, bool bubbles = false) : _type(type.name), _bubbles(bubbles) {}
    virtual ~Event() = default;

    std::string_view type() const { return _type; }
    bool bubbles() const { return _bubbles; }

    // Where the event was dispatched, and whose listeners are being told.
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }

    // The remaining listeners of the current target are still told, but the event bubbles no further.
    void stopPropagation() { _stopped = true; }

    void preventDefault() { _defaultPrevented = true; }
    bool isDefaultPrevented() const { return _defaultPrevented; }

private:
    friend class EventDispatcher;

    std::string_view _type;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    bool _bubbles;
    bool _stopped = false;
    bool _defaultPrevented = false;
};

} // namespace platform
