#pragma once

#include "platform/runtime/Disposable.h"
#include "server/Accounts.h"
#include "server/games/Player.h"
#include "server/net/Connection.h"

namespace server {

struct Backend;

// One connected client: it settles who he is, once for the whole connection, and routes his calls to the
// services and the games. The server owns it until the connection has closed.
class Client : public platform::Disposable {
public:
    // The requests that need no identity are over in half of this.
    static constexpr double IDENTIFICATION_TIMEOUT_MS = 20'000;

    Client(std::unique_ptr<PeerSocket> socket, Backend& backend, std::function<void(Client&)> closed);

private:
    void onDispose() override;

    void connection_called(const wirrel::Envelope& call);
    platform::Value answer(const std::string& command, const platform::Value& params);
    void takeMessage(const std::string& command, const platform::Value& params);

    platform::Value identify(const platform::Value& params);
    void join(const wirrel::Envelope& request);
    void link(const wirrel::Envelope& request);
    void answerLink(const std::string& messageId, const std::optional<OutsideAccount>& proven);

    const Identity& identity() const { return _identity.value(); }
    AccountId account() const { return identity().account; }

    Backend& _backend;
    Connection _connection;
    platform::Timer _identificationTimer;
    std::optional<Identity> _identity;
    Player _player{_connection};
    bool _isLinking = false;
};

} // namespace server
