#pragma once

#include "server/Accounts.h"
#include "server/Now.h"
#include "server/Options.h"
#include "server/Services.h"
#include "server/games/Lobby.h"
#include "server/links/LinkChecker.h"
#include "server/net/StrangerFrames.h"
#include "server/store/Database.h"
#include "server/store/ScoreStore.h"

namespace server {

// Everything that the clients of one server share. The server owns it, and it outlives them.
struct Backend {
    explicit Backend(const Options& options)
        : links(options.links), database(options.databaseFile, now()), lobby(options.games, scores) {}

    LinkChecker links;
    Database database;
    Accounts accounts{database};
    ScoreStore scores{database};
    Lobby lobby;
    Services services{database, accounts, scores, lobby};
    StrangerFrames strangerFrames;
};

} // namespace server
