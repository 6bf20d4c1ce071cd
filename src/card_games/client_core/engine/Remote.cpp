/*
 * Runs a game over a GameSocket. startGame subscribes and connects, a successful identification
 * sends the join, and from then on incoming messages become log entries for the base Engine or
 * RemoteEvents for its listeners. Outgoing calls pass through sendRequest or sendMessage, which
 * attach the same failure handler, so lost connections, failed calls and refused entries all end
 * in raiseNetworkError.
 */
#include "card_games/client_core/engine/Remote.h"

#include "card_games/client_core/engine/RemoteEvent.h"
#include "card_games/client_core/events/GameSocketEvent.h"
#include "card_games/client_core/managers/AnalyticsManager.h"
#include "card_games/client_core/managers/AvatarManager.h"
#include "card_games/client_core/sockets/GameSocket.h"
#include "platform/runtime/Trace.h"

namespace qrn::card_games::client_core {

using platform::trace;
using platform::Value;

namespace {

// Goes by the ids that were asked for, not by those in the answer: a player the answer lacks still
// gets an entry, made from an empty name, and extra players are ignored.
AvatarsReply replyFor(const std::vector<std::string>& playerIds, const Value& answer) {
    AvatarsReply reply;
    for (const std::string& playerId : playerIds)
        reply.avatars[playerId] = AvatarManager::instance().knownName(answer["avatars"][playerId].textOr(""));
    return reply;
}

// Passes on an analytics event that the server asked for. A missing label stays absent instead of
// becoming an empty text, and one that is a number is written out as text.
void trackEvent(const Value& params) {
    const Value& label = params["label"];
    AnalyticsManager::instance().trackEvent(params["category"].textOr(""), params["action"].textOr(""),
                                            label.isNull() ? std::nullopt : std::optional(label.toText()),
                                            params["value"].numberOr(AnalyticsManager::NO_VALUE),
                                            params["extra_params"]);
}

} // namespace

Remote::Remote(std::string myPlayerId)
    : Engine(std::move(myPlayerId)),
      _socket(std::make_shared<GameSocket>(GameSocketOptions{.autoIdentify = true})) {}

void Remote::startGame() {
    _subscriptions +=
        _socket->addEventListener(GameSocketEvent::DISCONNECTED, this, &Remote::raiseNetworkError);
    _subscriptions += _socket->addEventListener(GameSocketEvent::FAILED, this, &Remote::raiseNetworkError);
    _subscriptions +=
        _socket->addEventListener(GameSocketEvent::IDENTIFICATION_FAILURE, this, &Remote::raiseNetworkError);
    _subscriptions +=
        _socket->addEventListener(GameSocketEvent::IDENTIFICATION_SUCCESS, this, &Remote::socket_identified);
    _subscriptions +=
        _socket->addEventListener(GameSocketEvent::RECEIVED_MESSAGE, this, &Remote::socket_receivedMessage);
    // Comes last, so that even an outcome reported during this call finds its listener.
    _socket->connect();
}

// The socket's estimate is the engine's clock here, so it is what a log entry's timeoutAt is
// measured against.
double Remote::estimatedTime() const {
    return _socket->estimatedTime();
}

void Remote::expression(const std::string& name) {
    sendMessage("expression", {{"expression_name", name}});
}

void Remote::getAvatars(const std::vector<std::string>& playerIds) {
    // The ids are captured by value, since the caller's list may be gone when the answer arrives.
    // On failure no avatars event follows, only the network error.
    sendRequest("avatars", {{"player_ids", Value::List(playerIds.begin(), playerIds.end())}},
                weakly([this, playerIds](const Value& answer) {
                    dispatchEvent(RemoteEvent::avatars(replyFor(playerIds, answer)));
                }));
}

void Remote::onDispose() {
    _socket->dismiss();
    Engine::onDispose();
}

// The caller's callback hears of success only; a failure goes to the engine's listeners as a
// network error. The timeout is in seconds.
void Remote::sendRequest(const std::string& command, Value::Map params, OnSucceeded onSucceeded,
                         int timeout) {
    trace("[socket] sendRequest: {}", command);
    _socket->sendRequest(command, std::move(params), std::move(onSucceeded),
                         weakly([this] { raiseNetworkError(); }), timeout);
}

void Remote::sendMessage(const std::string& command, Value::Map params) {
    trace("[socket] sendMessage: {}", command);
    _socket->sendMessage(command, std::move(params), weakly([this] { raiseNetworkError(); }));
}

// Wraps a game decision in an "engine_command" message, with the command's own name added to the
// parameters under "command".
void Remote::sendEngineCommand(const std::string& command, Value::Map params) {
    trace("[socket] sendEngineCommand: {}", command);
    params.set("command", command);
    sendMessage("engine_command", std::move(params));
}

void Remote::socket_identified() {
    // No callback is given: what follows from joining arrives as messages, and a failed join
    // raises the network error.
    sendRequest("join", {{"engine", ENGINE_NAME}});
}

// Missing parameters fall back to 0 or an empty text, and a command that matches none of the names
// is ignored.
void Remote::socket_receivedMessage(wirrel::RpcWirrelEvent::Message& event) {
    const std::string& command = event.message.command();
    const Value& params = event.message.params();
    if (command == "log_entries")
        receiveLogEntries(params["log_entries"]);
    else if (command == "queue_status")
        dispatchEvent(RemoteEvent::queueStatus(params["seconds"].intOr(0)));
    else if (command == "track_event")
        trackEvent(params);
    else if (command == "expression")
        dispatchEvent(
            RemoteEvent::emote(params["expression_name"].textOr(""), params["from_player_id"].textOr("")));
}

// The listeners run in here too, so an entry that the table cannot apply also ends the game and not the
// application.
void Remote::receiveLogEntries(const Value& entries) {
    try {
        processLogEntries(entries.asList());
    } catch (const std::exception& error) {
        trace("[socket] Refusing log entries: {}", error.what());
        // The socket is told to disconnect first, so listeners of the network error run after the
        // connection was given up.
        _socket->disconnect();
        raiseNetworkError();
    }
}

// Nothing remembers an earlier error, so several failures, such as two pending calls, raise
// several events. Listeners must bear repeats.
void Remote::raiseNetworkError() {
    dispatchEvent(RemoteEvent::networkError());
}

} // namespace qrn::card_games::client_core
