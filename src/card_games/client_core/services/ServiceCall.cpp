/*
 * Carries one request over its own socket, from connecting to a single outcome. The constructor
 * subscribes and connects, `sendRequest` runs once the socket is ready, and every ending goes
 * through `end`, which disposes the call before it hands over the answer or null.
 */
#include "card_games/client_core/services/ServiceCall.h"

#include "card_games/client_core/events/GameSocketEvent.h"
#include "card_games/client_core/sockets/GameSocket.h"

namespace qrn::card_games::client_core {

using platform::Value;

// The listeners are added before `connect`, so that no event can come too early for them. With
// `autoIdentify` the request waits for the identification; otherwise being connected is enough.
ServiceCall::ServiceCall(ServiceRequest request, OnEnded onEnded)
    : _request(std::move(request)),
      _onEnded(std::move(onEnded)),
      _socket(std::make_shared<GameSocket>(GameSocketOptions{_request.autoIdentify, _request.connectTimeout,
                                                             _request.mayStandInForLockedToken})) {
    // When the server closes the connection, whichever request is pending fails.
    if (_request.autoIdentify)
        _subscriptions += _socket->addEventListener(GameSocketEvent::IDENTIFICATION_SUCCESS, this,
                                                    &ServiceCall::sendRequest);
    else
        _subscriptions +=
            _socket->addEventListener(GameSocketEvent::CONNECTED, this, &ServiceCall::sendRequest);
    _subscriptions +=
        _socket->addEventListener(GameSocketEvent::IDENTIFICATION_FAILURE, this, &ServiceCall::fail);
    _subscriptions += _socket->addEventListener(GameSocketEvent::FAILED, this, &ServiceCall::fail);
    _socket->connect();
}

void ServiceCall::onDispose() {
    // Not `dispose`: the socket may still have to receive and store the token of a new account.
    _socket->dismiss();
    Disposable::onDispose();
}

void ServiceCall::sendRequest() {
    _socket->sendRequest(_request.command, _request.params,
                         weakly([this](const Value& answer) { end(&answer); }), weakly([this] { fail(); }),
                         _request.requestTimeout);
}

// The pointer refers to the callback's own argument, so `_onEnded` has to read it before
// returning, as Service does through `readAnswer`.
void ServiceCall::end(const Value* answer) {
    dispose();
    _onEnded(answer);
}

} // namespace qrn::card_games::client_core
