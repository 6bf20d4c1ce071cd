#pragma once

#include "support/ScriptedServer.h"
#include "support/TempDirectory.h"
#include "support/TestHost.h"
#include "support/TraceLog.h"

namespace support {

// The managers that talk to the game server, without any screen, and a scripted server for them to talk to.
// The server identifies everybody as Ann until it is told otherwise.
class OnlineClient {
public:
    static constexpr const char* TOKEN = "token-of-ann";

    OnlineClient();
    ~OnlineClient();

    // Another run on the same files.
    void restart() { restartWith(server.port()); }
    void restartWithServerDown() { restartWith(LoopbackServer::CLOSED_PORT); }

    // "NAME TOKEN AVATAR", from the settings.
    static std::string storedIdentity();

    TraceLog log;
    TempDirectory storage;
    TestLoop loop;
    TestHost host{loop, {.storageDirectory = storage.path()}};
    ScriptedServer server;

private:
    void restartWith(int serverPort);
};

} // namespace support
