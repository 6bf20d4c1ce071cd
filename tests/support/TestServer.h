#pragma once

#include "server/Options.h"
#include "support/TempDirectory.h"

#include <memory>
#include <vector>

namespace server {
class GameServer;
}

namespace support {

// The real game server on the test's own event loop and clock, with a free port and a temporary database:
//
//   TestServer server({.games = {.queueWait = 0, .pointsToEnd = 1}});
class TestServer {
public:
    struct Finish {
        std::string name;
        int points = 0;
    };

    // The options' port and database file are not used.
    explicit TestServer(server::Options options = {});
    ~TestServer();

    int port() const { return _options.port; }
    const std::string& databaseFile() const { return _options.databaseFile; }

    // Closes every connection; new ones are refused until `start`, which keeps the port and the database.
    void stop();
    void start();

    void addArticle(const std::string& text) const;
    // Records a game as if it had been played. Names that have no account yet get one.
    void addResult(const std::vector<Finish>& finishes) const;

    // The first column of the first row that the SQL gives, as text.
    std::string query(const std::string& sql) const;

private:
    TempDirectory _directory;
    server::Options _options;
    std::unique_ptr<server::GameServer> _server;
};

} // namespace support
