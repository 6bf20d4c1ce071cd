#pragma once

#include "server/games/GameOptions.h"
#include "server/links/LinkSettings.h"

#include <string>

namespace server {

// How a server is set up. The defaults are those of the command line.
struct Options {
    std::string databaseFile;
    std::string host = "127.0.0.1";
    // 0 takes any free port.
    int port = 3000;
    GameOptions games;
    LinkSettings links;
};

} // namespace server
