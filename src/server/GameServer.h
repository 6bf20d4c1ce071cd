#pragma once

#include "server/Options.h"
#include "server/net/Listener.h"

#include <map>
#include <memory>

namespace server {

struct Backend;
class Client;

// The whole game server, serving on the current event loop from its construction to its destruction, which
// closes every connection and abandons the games under way.
class GameServer {
public:
    // Throws an Error, fit to be shown as one line, when the database or the address cannot be had.
    explicit GameServer(const Options& options);
    ~GameServer();

    int port() const { return _listener.port(); }

private:
    void listener_accepted(std::unique_ptr<PeerSocket> socket);
    void client_closed(Client& client);

    std::unique_ptr<Backend> _backend;
    std::map<const Client*, std::shared_ptr<Client>> _clients;
    Listener _listener;
};

} // namespace server
