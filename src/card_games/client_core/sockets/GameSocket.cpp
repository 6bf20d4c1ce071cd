/*
 * Identifies the player from the saved settings once the connection is up, and turns the reply
 * into an event and a stored identity. `connected` sends the request, and one of two handlers ends
 * it. `_makingAccount` tells `dismiss` whether to dispose at once or to keep the socket alive
 * through `_dismissed` until a handler has run. Apart from that, each ping refreshes the pair of
 * times from which `estimatedTime` reckons.
 */
#include "card_games/client_core/sockets/GameSocket.h"

#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/events/GameSocketEvent.h"
#include "card_games/client_core/managers/ConfigManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/client_core/sockets/Answers.h"
#include "card_games/client_core/sockets/Identity.h"
#include "platform/runtime/EventLoop.h"

namespace qrn::card_games::client_core {

using platform::EventLoop;
using platform::Value;

namespace {

constexpr const char* IDENTIFICATION = "identification";

// An absent id is sent as an empty Value, which keeps it distinct from empty text.
Value orNull(const std::optional<std::string>& text) {
    return text ? Value(*text) : Value();
}

Value identificationParams() {
    const DeviceManager& device = DeviceManager::instance();
    return Value::Map{
        {"player_id", SettingsManager::fetch(setting::NAME.name)},
        {"token", SettingsManager::fetch(setting::TOKEN.name)},
        {"version", Bootstrap::appVersion()},
        {"device_id", orNull(device.deviceId())},
        {"vendor_id", orNull(device.vendorId())},
        {"ad_id", orNull(device.adId())},
        {"game_center_id", SettingsManager::fetch(setting::GAME_CENTER_ID.name)},
    };
}

} // namespace

GameSocket::GameSocket(GameSocketOptions options)
    : RpcWirrel(ConfigManager::instance().server().host, ConfigManager::instance().server().port,
                {options.connectTimeout}),
      _options(options) {}

// Adds the seconds since the last ping to the time it carried: a ping with 1000 that arrived at
// 50000 ms gives 1002.5 at 52500 ms.
double GameSocket::estimatedTime() const {
    if (_lastServerTime == 0)
        return 0;
    return _lastServerTime + (EventLoop::current().clock().now() - _lastPingArrivalMs) / 1000;
}

void GameSocket::connected() {
    if (!_options.autoIdentify)
        return;
    // Fails before anything is sent, because a request without the locked token would open a new
    // account.
    if (SettingsManager::isTokenLocked() && !_options.mayStandInForLockedToken)
        return identification_failed();
    Value params = identificationParams();
    // Must be read before `params` is moved into the request below. A missing token counts the
    // same as an empty one.
    _makingAccount = params["token"].textOr("").empty();
    sendRequest(IDENTIFICATION, std::move(params),
                weakly([this](const Value& answer) { identification_succeeded(answer); }),
                weakly([this] { identification_failed(); }), NETWORK_TIMEOUT);
}

void GameSocket::dismiss() {
    if (!_makingAccount)
        return dispose();
    // The socket holds a shared pointer to itself here, so it outlives its owner. Both
    // identification handlers must release it, or it would never be freed. A second call changes
    // nothing.
    if (!_dismissed)
        _dismissed = sharedAs<GameSocket>();
}

void GameSocket::receivedPingHandler(wirrel::RpcReceivedRequest& request) {
    RpcWirrel::receivedPingHandler(request);
    // A ping without a numeric time sets this to 0, which makes `estimatedTime` report the clock
    // as unknown again.
    _lastServerTime = request.params()["time"].numberOr(0);
    _lastPingArrivalMs = EventLoop::current().clock().now();
}

// A listener may dismiss the socket, whose work then ends with the storing. A dismissed one was kept for the
// player's first account, and stores it only while he has none: another connection may have made one since.
void GameSocket::identification_succeeded(const Value& answer) {
    const std::optional<Identity> identity = readAnswer(IDENTIFICATION, answer, Identity::fromValue);
    // An unusable answer takes the failure path, which also releases a dismissed socket.
    if (!identity)
        return identification_failed();
    _identified = true;
    // Cleared before the event, so that a listener that calls `dismiss` disposes the socket
    // instead of making it hold itself again.
    _makingAccount = false;
    if (!_dismissed) {
        dispatchEvent(GameSocketEvent(GameSocketEvent::IDENTIFICATION_SUCCESS));
        identity->store();
        return;
    }
    if (SettingsManager::fetch(setting::TOKEN).empty())
        identity->store();
    // The exchange empties the member first, while the temporary pointer keeps the object alive
    // during `dispose`. That pointer may be the last one, so no member may be touched after this
    // line.
    std::exchange(_dismissed, nullptr)->dispose();
}

void GameSocket::identification_failed() {
    _makingAccount = false;
    if (_dismissed)
        std::exchange(_dismissed, nullptr)->dispose();
    else
        dispatchEvent(GameSocketEvent(GameSocketEvent::IDENTIFICATION_FAILURE));
}

} // namespace qrn::card_games::client_core
