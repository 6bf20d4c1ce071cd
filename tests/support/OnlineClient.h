#pragma once

#include "support/ScriptedServer.h"
#include "support/TestApp.h"

namespace support {

// The application's managers, without any screen, and a scripted game server for them to talk to. The
// server identifies everybody as Ann until it is told otherwise.
class OnlineClient {
public:
    static constexpr const char* TOKEN = "token-of-ann";

    OnlineClient();

    // Another run on the same files.
    void restart();
    void restartWithServerDown();

    // "NAME TOKEN AVATAR", from the settings.
    static std::string storedIdentity();

    TestApp app;
    ScriptedServer server;

private:
    void startWith(int serverPort);
};

} // namespace support
