/*
 * Guards the state changes of an outgoing call: each signal checks the current state before it
 * sets the next.
 */
#include "wirrel/RpcObject.h"

#include "platform/runtime/Error.h"
#include "wirrel/Envelope.h"

namespace wirrel {

// The id is drawn once, from the current event loop's clock, so repeated envelopes of a call share
// it.
RpcObject::RpcObject(std::string command, platform::Value params, OnFailed onFailed)
    : _messageId(newMessageId()),
      _command(std::move(command)),
      _params(std::move(params)),
      _onFailed(std::move(onFailed)) {}

void RpcObject::signalDelivered() {
    if (_state != State::INITIALIZED)
        throw platform::Error("Received 'delivered' signal an already delivered RPC request.");
    _state = State::DELIVERED;
}

void RpcObject::signalFailed(Reason reason) {
    if (_state != (reason == Reason::NOT_SENT ? State::INITIALIZED : State::DELIVERED))
        throw platform::Error("Received 'failed' signal when not in 'delivered' state.");
    // Set before the callback, which therefore sees FAILED.
    _state = State::FAILED;
    if (_onFailed)
        _onFailed();
}

} // namespace wirrel
