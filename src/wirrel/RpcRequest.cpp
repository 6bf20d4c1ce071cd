/*
 * Adds a deadline and a success callback to RpcObject; RpcWirrel delivers the request, polls
 * isTimedOut() and signals the outcome.
 */
#include "wirrel/RpcRequest.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/EventLoop.h"
#include "wirrel/Envelope.h"

namespace wirrel {

using platform::EventLoop;
using platform::Value;

RpcRequest::RpcRequest(std::string command, Value params, OnSucceeded onSucceeded, OnFailed onFailed)
    : RpcObject(std::move(command), std::move(params), std::move(onFailed)),
      _onSucceeded(std::move(onSucceeded)) {}

void RpcRequest::setTimeout(int seconds) {
    // The clock counts milliseconds: 5 seconds at a reading of 10000 give a deadline of 15000, and
    // a reading above that is late.
    _deadline =
        seconds > 0 ? std::optional(EventLoop::current().clock().now() + seconds * 1000.0) : std::nullopt;
}

bool RpcRequest::isTimedOut() const {
    return _deadline && EventLoop::current().clock().now() > *_deadline;
}

Value RpcRequest::toObject() const {
    return Envelope::request(messageId(), command(), params()).toValue();
}

void RpcRequest::signalSucceeded(const Value& result) {
    if (_state != State::DELIVERED)
        throw platform::Error("Received 'succeeded' signal when not in 'delivered' state.");
    // Set before the callback runs, so a second signal throws even from inside it.
    _state = State::SUCCEEDED;
    if (_onSucceeded)
        _onSucceeded(result);
}

} // namespace wirrel
