#pragma once

#include "wirrel/RpcWirrel.h"

namespace qrn::card_games::client_core {

// The game that joins, checks and scores are about, as the server calls it.
inline constexpr const char* ENGINE_NAME = "hearts";

struct GameSocketOptions {
    bool autoIdentify = false;
    // In seconds; 0 leaves the default.
    int connectTimeout = 0;
    // Identifying without a token makes a new account, whose name replaces the player's and so costs him his
    // saved game. While his token is only locked away, that must not happen unless he asks for a name.
    bool mayStandInForLockedToken = false;
};

// One connection to the configured game server, owned by a service or by the remote engine. It can identify
// the player on connecting, which it reports as a GameSocketEvent before it stores the identity that the
// server answers with. It also follows the server's clock from its pings.
//
// An identification without a token makes the server open an account, whose token only this connection
// will ever carry. So its owner lets go of it by `dismiss`, which keeps such a connection until that answer
// has been stored (or has failed), and disposes any other at once.
class GameSocket final : public wirrel::RpcWirrel {
public:
    // Seconds to wait for the identification.
    static constexpr int NETWORK_TIMEOUT = 10;

    explicit GameSocket(GameSocketOptions options);

    // The server's clock in seconds; 0 while it is not known.
    double estimatedTime() const;
    bool isIdentified() const { return _identified; }

    // In place of dispose, for its owner. Nothing is reported from here on.
    void dismiss();

protected:
    void connected() override;
    void receivedPingHandler(wirrel::RpcReceivedRequest& request) override;

private:
    void identification_succeeded(const platform::Value& answer);
    void identification_failed();

    GameSocketOptions _options;
    double _lastServerTime = 0;
    double _lastPingArrivalMs = 0;
    bool _identified = false;
    // While an identification without a token waits for its answer.
    bool _makingAccount = false;
    // Itself, while dismissed and still making the account.
    std::shared_ptr<GameSocket> _dismissed;
};

} // namespace qrn::card_games::client_core
