/*
 * Turns each accepted socket into a Client and keeps it in a map until its connection has closed.
 * The order of the members matters: the listener is built last and destroyed first, and the
 * backend outlasts the clients that refer to it.
 */
#include "server/GameServer.h"

#include "server/Backend.h"
#include "server/Client.h"
#include "server/net/PeerSocket.h"

namespace server {

GameServer::GameServer(const Options& options)
    : _backend(std::make_unique<Backend>(options)),
      _listener(options.host, options.port,
                [this](std::unique_ptr<PeerSocket> socket) { listener_accepted(std::move(socket)); }) {}

// Defined here, where Backend and Client are complete types, as deleting the backend needs.
GameServer::~GameServer() = default;

void GameServer::listener_accepted(std::unique_ptr<PeerSocket> socket) {
    const auto client = std::make_shared<Client>(std::move(socket), *_backend,
                                                 [this](Client& closed) { client_closed(closed); });
    _clients.emplace(client.get(), client);
}

void GameServer::client_closed(Client& client) {
    client.dispose();
    // This may destroy the client, so nothing may use the reference afterwards.
    _clients.erase(&client);
}

} // namespace server
