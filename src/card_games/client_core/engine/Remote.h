#pragma once

#include "card_games/client_core/engine/Engine.h"
#include "wirrel/events/RpcWirrelEvent.h"

namespace qrn::card_games::client_core {

class GameSocket;

// A game on the server, over one game socket: it joins, sends the player's decisions, and turns the server's
// messages into log entries and events. Every failure of the connection or of a call is one
// RemoteEvent::NETWORK_ERROR, and it never reconnects.
class Remote : public Engine {
public:
    // Seconds to wait for an answer.
    static constexpr int NETWORK_TIMEOUT = 10;

    explicit Remote(std::string myPlayerId);

    void startGame() override;
    double estimatedTime() const override;
    void expression(const std::string& name) override;
    void getAvatars(const std::vector<std::string>& playerIds) override;

protected:
    using OnSucceeded = std::function<void(const platform::Value& result)>;

    void onDispose() override;

    void sendRequest(const std::string& command, platform::Value::Map params, OnSucceeded onSucceeded = {},
                     int timeout = NETWORK_TIMEOUT);
    void sendMessage(const std::string& command, platform::Value::Map params);
    void sendEngineCommand(const std::string& command, platform::Value::Map params);

private:
    void socket_identified();
    void socket_receivedMessage(wirrel::RpcWirrelEvent::Message& event);
    void receiveLogEntries(const platform::Value& entries);
    void raiseNetworkError();

    // It is not connected before `startGame`, so earlier calls fail like those after the connection's end.
    std::shared_ptr<GameSocket> _socket;
};

} // namespace qrn::card_games::client_core
