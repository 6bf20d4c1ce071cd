/*
 * Runs calls over a connection that connect() opens with a fresh Wirrel. Outgoing calls pass
 * through deliver(), which keeps requests in _pending by message id until a response, the sweep
 * timer or the end of the connection takes them out. Incoming objects are sorted by the kind of
 * their envelope into requests, messages and responses. The ways a connection ends meet in
 * endConnection(), which resets the shared state and hands back the unanswered requests for
 * failAll().
 */
#include "wirrel/RpcWirrel.h"

#include "platform/runtime/Error.h"
#include "wirrel/RpcMessage.h"
#include "wirrel/Wirrel.h"
#include "wirrel/events/RpcWirrelEvent.h"
#include "wirrel/events/WirrelEvent.h"

#include <array>
#include <utility>

namespace wirrel {
namespace {

using platform::Error;
using platform::Value;
using Reason = RpcObject::Reason;

constexpr double SWEEP_INTERVAL_MS = 1000;

// The names follow the order of State, so a new state needs its name at the same place: CONNECTED
// is 2 and gives "connected".
const char* nameOf(RpcWirrel::State state) {
    constexpr std::array NAMES{"initialized", "connecting", "connected", "disconnected", "failed"};
    return NAMES.at(static_cast<std::size_t>(state));
}

} // namespace

RpcWirrel::RpcWirrel(std::string host, int port, RpcWirrelOptions options)
    : _host(std::move(host)), _port(port), _options(options) {}

RpcWirrel::~RpcWirrel() = default;

void RpcWirrel::connect() {
    // FAILED is refused too: no path here leads out of it, so after a failure a new RpcWirrel is
    // needed.
    if (!isInitialized() && !isDisconnected())
        throw Error(std::string("Can not connect when in state: ") + nameOf(_state));
    _state = State::CONNECTING;
    _wirrel = std::make_shared<Wirrel>(_host, _port);
    if (_options.connectTimeout != 0)
        _wirrel->setTimeout(_options.connectTimeout);

    auto& listeners = _wirrelSubscriptions;
    listeners += _wirrel->addEventListener(WirrelEvent::CONNECTED, this, &RpcWirrel::wirrel_connected);
    listeners += _wirrel->addEventListener(WirrelEvent::DISCONNECTED, this, &RpcWirrel::wirrel_disconnected);
    listeners +=
        _wirrel->addEventListener(WirrelEvent::RECEIVED_OBJECT, this, &RpcWirrel::wirrel_receivedObject);
    listeners += _wirrel->addEventListener(
        WirrelEvent::IO_ERROR, weakly([this](const WirrelEvent&) { wirrel_failed(Reason::IO_ERROR); }));
    listeners += _wirrel->addEventListener(WirrelEvent::SECURITY_ERROR, weakly([this](const WirrelEvent&) {
                                               wirrel_failed(Reason::SECURITY_ERROR);
                                           }));
    // Comes last, so that the listeners are in place before the first event.
    _wirrel->connect();
}

void RpcWirrel::disconnect() {
    if (!isConnected())
        return;
    const platform::CallScope scope;
    // The callbacks run in state DISCONNECTED, from which connect() is allowed; INITIALIZED
    // follows if none of them used it.
    failAll(endConnection(State::DISCONNECTED), Reason::DISCONNECT);
    // A failure callback may have connected again.
    if (isDisconnected())
        _state = State::INITIALIZED;
}

void RpcWirrel::sendRequest(std::string command, Value params, RpcRequest::OnSucceeded onSucceeded,
                            RpcObject::OnFailed onFailed, int timeout) {
    const auto request = std::make_shared<RpcRequest>(std::move(command), std::move(params),
                                                      std::move(onSucceeded), std::move(onFailed));
    request->setTimeout(timeout);
    deliver(request);
}

void RpcWirrel::sendMessage(std::string command, Value params, RpcObject::OnFailed onFailed) {
    deliver(std::make_shared<RpcMessage>(std::move(command), std::move(params), std::move(onFailed)));
}

void RpcWirrel::deliver(const std::shared_ptr<RpcObject>& call) {
    if (!isConnected())
        return call->signalFailed(Reason::NOT_SENT);
    // Sending comes first: if the encoder throws, the request is not left in _pending to be failed
    // later.
    _wirrel->sendObject(call->toObject());
    if (auto request = std::dynamic_pointer_cast<RpcRequest>(call))
        _pending.emplace(call->messageId(), std::move(request));
    call->signalDelivered();
}

void RpcWirrel::respond(RpcReceivedRequest& request, Value result) {
    if (!request.isInitialized())
        throw Error("You must only reply to a request one time.");
    if (isConnected())
        _wirrel->sendObject(Envelope::response(request.messageId(), std::move(result)).toValue());
    // Runs even when the connection has ended, so a dropped answer counts as the one reply.
    request.signalResponded();
}

void RpcWirrel::receivedMessageHandler(const RpcReceivedMessage& message) {
    dispatchEvent(RpcWirrelEvent::Message(message));
}

void RpcWirrel::receivedRequestHandler(const std::shared_ptr<RpcReceivedRequest>& request) {
    if (request->command() == PING_COMMAND)
        receivedPingHandler(*request);
    else
        dispatchEvent(RpcWirrelEvent::Request(request));
}

void RpcWirrel::receivedPingHandler(RpcReceivedRequest& request) {
    respond(request, PING_RESULT);
    dispatchEvent(RpcWirrelEvent::Ping(request.params()));
}

void RpcWirrel::onDispose() {
    // disconnect() acts in the connected state alone, so an attempt still under way is ended here.
    if (isConnecting())
        failAll(endConnection(State::INITIALIZED), Reason::DISCONNECT);
    disconnect();
    EventDispatcher::onDispose();
}

void RpcWirrel::wirrel_connected() {
    _state = State::CONNECTED;
    // Started before the event, because a listener may disconnect, and the stop in endConnection()
    // must come after the start.
    _sweep.start(SWEEP_INTERVAL_MS, platform::Timer::ENDLESS, weakly([this] { sweep_timer(); }));
    dispatchEvent(RpcWirrelEvent(RpcWirrelEvent::CONNECTED));
    connected();
}

void RpcWirrel::wirrel_disconnected() {
    const Requests unanswered = endConnection(State::DISCONNECTED);
    dispatchEvent(RpcWirrelEvent(RpcWirrelEvent::DISCONNECTED));
    failAll(unanswered, Reason::UNKNOWN);
    disconnected();
}

void RpcWirrel::wirrel_failed(Reason reason) {
    const Requests unanswered = endConnection(State::FAILED);
    dispatchEvent(RpcWirrelEvent(RpcWirrelEvent::FAILED));
    failAll(unanswered, reason);
    failed(reason);
}

// A response whose id is not pending, such as one that comes after its time-out, finds an empty
// node and is ignored. A pending request leaves the map before its callback runs.
void RpcWirrel::wirrel_receivedObject(const WirrelEvent& event) {
    std::optional<Envelope> envelope = Envelope::fromValue(event.data);
    if (!envelope)
        return;
    if (envelope->kind == Envelope::Kind::REQUEST)
        receivedRequestHandler(std::make_shared<RpcReceivedRequest>(std::move(*envelope)));
    else if (envelope->kind == Envelope::Kind::MESSAGE)
        receivedMessageHandler(RpcReceivedMessage(std::move(*envelope)));
    else if (const auto pending = _pending.extract(envelope->messageId))
        pending.mapped()->signalSucceeded(envelope->body);
}

// Deadlines are checked once per SWEEP_INTERVAL_MS, so a time-out of 2 seconds may be reported
// about a second late.
void RpcWirrel::sweep_timer() {
    Requests timedOut;
    for (auto next = _pending.begin(); next != _pending.end();) {
        // Steps on first, because an extracted entry no longer leads to its neighbour in _pending.
        const auto pending = next++;
        if (pending->second->isTimedOut())
            timedOut.insert(_pending.extract(pending));
    }
    // The callbacks run after the walk, as they may send new requests and so change _pending.
    failAll(timedOut, Reason::TIMEOUT);
}

// Lets go of everything that belongs to the connection before anybody hears of its end, so that a
// listener that connects again starts afresh. The requests that were pending are the caller's to fail.
RpcWirrel::Requests RpcWirrel::endConnection(State state) {
    _state = state;
    _sweep.stop();
    _wirrelSubscriptions.clear();
    // _wirrel must be set here. It becomes null before dispose() runs, so nothing called from
    // there finds the old one.
    std::exchange(_wirrel, nullptr)->dispose();
    return std::exchange(_pending, {});
}

void RpcWirrel::failAll(const Requests& requests, Reason reason) {
    for (const auto& [messageId, request] : requests)
        request->signalFailed(reason);
}

} // namespace wirrel
