/*
 * Carries what happens on an RpcWirrel to its listeners. A plain RpcWirrelEvent reports a change
 * of the connection, while the nested structs tie a fixed event type to the data that was
 * received.
 */
#pragma once

#include "platform/runtime/Event.h"
#include "wirrel/RpcReceivedObject.h"

#include <memory>

namespace wirrel {

// What an RpcWirrel tells its listeners. The types that carry data have an event class of their own.
class RpcWirrelEvent : public platform::Event {
public:
    // Declared ahead, since the event types below name them before their definitions, which in
    // turn derive from the finished class.
    struct Request;
    struct Message;
    struct Ping;

    static constexpr platform::EventType<RpcWirrelEvent> CONNECTED{"RPC_WIRREL_EVENT_CONNECTED"};
    static constexpr platform::EventType<RpcWirrelEvent> DISCONNECTED{"RPC_WIRREL_EVENT_DISCONNECTED"};
    static constexpr platform::EventType<RpcWirrelEvent> FAILED{"RPC_WIRREL_EVENT_FAILED"};
    static constexpr platform::EventType<Request> RECEIVED_REQUEST{"RPC_WIRREL_RECEIVED_REQUEST"};
    static constexpr platform::EventType<Message> RECEIVED_MESSAGE{"RPC_WIRREL_RECEIVED_MESSAGE"};
    static constexpr platform::EventType<Ping> RECEIVED_PING{"RPC_WIRREL_RECEIVED_PING"};

    using Event::Event;
};

struct RpcWirrelEvent::Request : RpcWirrelEvent {
    explicit Request(std::shared_ptr<RpcReceivedRequest> received)
        : RpcWirrelEvent(RECEIVED_REQUEST), request(std::move(received)) {}

    // A listener may keep it and respond later.
    std::shared_ptr<RpcReceivedRequest> request;
};

struct RpcWirrelEvent::Message : RpcWirrelEvent {
    explicit Message(const RpcReceivedMessage& received)
        : RpcWirrelEvent(RECEIVED_MESSAGE), message(received) {}

    // Refers to an object that RpcWirrel creates for the dispatch, so a listener that needs the
    // message later must copy it.
    const RpcReceivedMessage& message;
};

struct RpcWirrelEvent::Ping : RpcWirrelEvent {
    explicit Ping(const platform::Value& received) : RpcWirrelEvent(RECEIVED_PING), params(received) {}

    // To be used during the dispatch, like the message above. RpcWirrel answers the ping before it
    // dispatches this.
    const platform::Value& params;
};

} // namespace wirrel
