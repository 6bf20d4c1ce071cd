/*
 * Runs the real game server on a database file in a temporary directory, and lets a test add news
 * and results or query the data directly. The helpers open the database themselves for the length
 * of one call, so they do not go through the server object.
 */
#include "support/TestServer.h"

#include "server/Accounts.h"
#include "server/GameServer.h"
#include "server/Now.h"
#include "server/store/NewsStore.h"
#include "server/store/Query.h"
#include "server/store/ScoreStore.h"

#include <algorithm>

namespace support {

using namespace server;

TestServer::TestServer(Options options) : _options(std::move(options)) {
    _options.port = 0;
    _options.databaseFile = _directory.path("server.db");
    start();
}

TestServer::~TestServer() = default;

void TestServer::stop() {
    _server.reset();
}

void TestServer::start() {
    _server = std::make_unique<GameServer>(_options);
    // Port 0 makes the system choose a free port at the first start. Writing the chosen one back
    // makes a later start ask for the same port, so clients can reconnect after a stop.
    _options.port = _server->port();
}

void TestServer::addArticle(const std::string& text) const {
    Database database(databaseFile(), now());
    NewsStore(database).add(text, now());
}

void TestServer::addResult(const std::vector<Finish>& finishes) const {
    Database database(databaseFile(), now());
    GameScores scores;
    for (const Finish& finish : finishes) {
        const auto known = AccountStore(database).byName(finish.name);
        // A name without an account is identified first, which yields the account id that the
        // score needs.
        const AccountId account = known ? known->id : Accounts(database).identify("", finish.name).account;
        // The place is one more than the number of players with fewer points, so ties share a
        // place: 5, 8, 8 and 13 points give places 1, 2, 2 and 4.
        const auto ahead = std::ranges::count_if(
            finishes, [&](const Finish& other) { return other.points < finish.points; });
        scores.push_back({account, finish.name, finish.points, static_cast<int>(ahead) + 1});
    }
    ScoreStore(database).record("added", scores, now());
}

std::string TestServer::query(const std::string& sql) const {
    Database database(databaseFile(), now());
    Query statement(database, sql.c_str());
    // Gives the first column of the first row; no row at all looks the same as an empty text.
    return statement.executeStep() ? statement.getColumn(0).getString() : "";
}

} // namespace support
