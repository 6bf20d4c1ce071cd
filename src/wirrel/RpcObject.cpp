#include "wirrel/RpcObject.h"

#include "platform/runtime/Error.h"
#include "wirrel/Envelope.h"

namespace wirrel {

RpcObject::RpcObject(std::string command, platform::Value params, OnFailed onFailed)
    : _messageId(newMessageId()),
      _command(std::move(command)),
      _params(std::move(params)),
      _onFailed(std::move(onFailed)) {}

void RpcObject::signalDelivered() {
    if (_state != State::Initialized)
        throw platform::Error("Received 'delivered' signal an already delivered RPC request.");
    _state = State::Delivered;
}

void RpcObject::signalFailed(Reason reason) {
    if (_state != (reason == Reason::NotSent ? State::Initialized : State::Delivered))
        throw platform::Error("Received 'failed' signal when not in 'delivered' state.");
    _state = State::Failed;
    if (_onFailed)
        _onFailed();
}

} // namespace wirrel
