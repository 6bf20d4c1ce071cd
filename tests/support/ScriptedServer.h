#pragma once

#include "support/LoopbackServer.h"
#include "wirrel/Envelope.h"
#include "wirrel/Framing.h"

#include <map>

namespace support {

// A game server that does only what the test tells it to. It records every call, and leaves a request
// without an answer unless it was given one for that command.
class ScriptedServer {
public:
    ScriptedServer();

    int port() const { return _server.port(); }
    std::size_t peerCount() const { return _server.peerCount(); }
    LoopbackServer::Peer& latestPeer() const { return _server.peer(peerCount() - 1); }

    // From now on, answers requests with this command at once.
    void answer(const std::string& command, platform::Value result);
    void stopAnswering(const std::string& command) { _answers.erase(command); }

    // These go to the latest connection.
    void sendObject(const platform::Value& object) const;
    void sendMessage(const std::string& command, platform::Value params) const;
    void sendPing(platform::Value time) const;
    // Answers the latest request with this command.
    void respond(const std::string& command, platform::Value result) const;

    // From all connections, in the order of arrival.
    const std::vector<wirrel::Envelope>& received() const { return _received; }
    std::vector<std::string> commands() const;
    // The latest call with this command; throws when there was none.
    const wirrel::Envelope& call(const std::string& command) const;

private:
    void receive(LoopbackServer::Peer& peer);

    std::map<std::string, platform::Value> _answers;
    std::map<const LoopbackServer::Peer*, wirrel::FrameReader> _readers;
    std::vector<wirrel::Envelope> _received;
    LoopbackServer _server;
};

} // namespace support
