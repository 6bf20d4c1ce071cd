#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/Value.h"

#include <utility>

namespace wirrel {

// What a Wirrel tells its owner.
class WirrelEvent : public platform::Event {
public:
    using Type = platform::EventType<WirrelEvent>;

    static constexpr Type CONNECTED{"WIRREL_EVENT_CONNECTED"};
    static constexpr Type DISCONNECTED{"WIRREL_EVENT_DISCONNECTED"};
    static constexpr Type IO_ERROR{"WIRREL_EVENT_IO_ERROR"};
    // Only on a platform that has a network security policy, which the desktop has not.
    static constexpr Type SECURITY_ERROR{"WIRREL_EVENT_SECURITY_ERROR"};
    static constexpr Type RECEIVED_OBJECT{"WIRREL_EVENT_RECEIVED_OBJECT"};

    explicit WirrelEvent(Type type, platform::Value object = {}) : Event(type), data(std::move(object)) {}

    // The received object.
    platform::Value data;
};

} // namespace wirrel
