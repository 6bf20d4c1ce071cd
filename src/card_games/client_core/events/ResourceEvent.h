/*
 * Tells listeners how a resource fared and hands them the resource itself, so one handler can
 * serve several sources.
 */
#pragma once

#include "platform/runtime/Event.h"

namespace qrn::card_games::client_core {

class Resource;

// The outcome of a resource, and the end of its life.
class ResourceEvent : public platform::Event {
public:
    static constexpr platform::EventType<ResourceEvent> FAILURE{"service_event_failure"};
    static constexpr platform::EventType<ResourceEvent> SUCCESS{"service_event_success"};
    static constexpr platform::EventType<ResourceEvent> COMPLETED{"service_event_completed"};
    static constexpr platform::EventType<ResourceEvent> DISPOSED{"service_event_disposed"};

    ResourceEvent(platform::EventType<ResourceEvent> type, Resource& source)
        : Event(type), resource(source) {}

    // A plain reference that owns nothing: the resource must outlive the event, and a listener may
    // not keep this for later on its own.
    Resource& resource;
};

} // namespace qrn::card_games::client_core
