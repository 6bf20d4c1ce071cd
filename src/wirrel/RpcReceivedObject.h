/*
 * Gives read access to a received envelope, with separate types for a message and for a request,
 * which also remembers whether it was answered.
 */
#pragma once

#include "wirrel/Envelope.h"

#include <utility>

namespace wirrel {

// An incoming call, as its envelope brought it.
class RpcReceivedObject {
public:
    explicit RpcReceivedObject(Envelope envelope) : _envelope(std::move(envelope)) {}

    const std::string& messageId() const { return _envelope.messageId; }
    const std::string& command() const { return _envelope.command; }
    // The body holds params only in a request or a message, and the constructor does not check the
    // kind.
    const platform::Value& params() const { return _envelope.body; }

private:
    Envelope _envelope;
};

class RpcReceivedMessage final : public RpcReceivedObject {
public:
    using RpcReceivedObject::RpcReceivedObject;
};

// It is answered once, through RpcWirrel::respond().
class RpcReceivedRequest final : public RpcReceivedObject {
public:
    using RpcReceivedObject::RpcReceivedObject;

    bool isInitialized() const { return !_responded; }
    bool isResponded() const { return _responded; }
    // Nothing sets this back, and a repeated call changes nothing.
    void signalResponded() { _responded = true; }

private:
    bool _responded = false;
};

} // namespace wirrel
