#pragma once

#include "platform/runtime/Value.h"

#include <functional>
#include <string>

namespace wirrel {

// An outgoing call. The RpcWirrel that delivers it moves it through its states with the signals, each of
// which throws an Error in the wrong state.
class RpcObject {
public:
    using OnFailed = std::function<void()>;

    enum class State { INITIALIZED, DELIVERED, SUCCEEDED, FAILED };
    enum class Reason { NOT_SENT, TIMEOUT, DISCONNECT, UNKNOWN, IO_ERROR, SECURITY_ERROR };

    RpcObject(std::string command, platform::Value params, OnFailed onFailed);
    RpcObject(const RpcObject&) = delete;
    RpcObject& operator=(const RpcObject&) = delete;
    virtual ~RpcObject() = default;

    const std::string& messageId() const { return _messageId; }
    const std::string& command() const { return _command; }
    const platform::Value& params() const { return _params; }
    State state() const { return _state; }

    // The envelope.
    virtual platform::Value toObject() const = 0;

    void signalDelivered();
    // Only a call that was not sent fails without having been delivered.
    void signalFailed(Reason reason);

protected:
    State _state = State::INITIALIZED;

private:
    std::string _messageId;
    std::string _command;
    platform::Value _params;
    OnFailed _onFailed;
};

} // namespace wirrel
