/*
 * Gives each test a server and as many clients as it asks for. A client is opened against the port
 * that the server has at that moment, so clients made before a replacement still belong to the old
 * server. Signing in again works by the token alone, with an empty name.
 */
#pragma once

#include "support/Expect.h"
#include "support/TestClient.h"
#include "support/TestLoop.h"
#include "support/TestServer.h"
#include "support/TraceLog.h"

#include <deque>

namespace server {

using platform::Value;
using support::TestClient;

// A server with bare clients around it.
class ServerFixture : public testing::Test {
protected:
    static constexpr double HOUR_MS = 3'600'000;

    explicit ServerFixture(Options options = {}) : server(std::in_place, std::move(options)) {}

    // With an empty database.
    void replaceServer(Options options) { server.emplace(std::move(options)); }

    TestClient& connect() { return clients.emplace_back(loop, server->port()); }

    TestClient& signIn(const std::string& name, const std::string& token = "") {
        TestClient& client = connect();
        client.identify(name, token);
        return client;
    }

    // The same player on another connection.
    TestClient& again(const TestClient& player) { return signIn("", player.token()); }

    static Value change(TestClient& client, const Value& name, const Value& avatar = "default") {
        return client.request("change", Value::Map{{"new_player_id", name}, {"new_avatar_key", avatar}});
    }

    // One field of each of the records.
    static Value::List column(const Value& records, const std::string& field) {
        Value::List values;
        for (const Value& record : records.asList())
            values.push_back(record[field]);
        return values;
    }

    // Destruction runs in reverse: the clients go first, then the server, and last the loop that
    // the clients were built on. The deque keeps references to earlier clients valid while more
    // are added.
    support::TestLoop loop;
    support::TraceLog trace;
    std::optional<support::TestServer> server;
    std::deque<TestClient> clients;
};

} // namespace server
