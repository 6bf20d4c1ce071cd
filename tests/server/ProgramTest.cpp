/*
 * Tests the command line and the server as a program of its own, judged by exit codes, output and
 * what it leaves on disk. Options are parsed inside the test, while ServerProcess starts the real
 * program and TestClient talks to it over the loop. Each test has a fresh directory, and processes
 * that share its database see one another's work.
 */
#include "server/CommandLine.h"
#include "support/Expect.h"
#include "support/LoopbackServer.h"
#include "support/ServerProcess.h"
#include "support/TestClient.h"
#include "support/TestLoop.h"

#include <algorithm>
#include <csignal>
#include <deque>

namespace server {
namespace {

using platform::Value;
using support::ServerProcess;
using support::TestClient;

class ProgramTest : public testing::Test {
protected:
    // The parser expects the program's name in front, as in argv. value() throws if the parser
    // returns no command line, so this helper is for valid arguments.
    static CommandLine parse(std::vector<const char*> arguments) {
        arguments.insert(arguments.begin(), "hearts-server");
        return CommandLine::parse(static_cast<int>(arguments.size()), arguments.data()).value();
    }

    support::TestLoop loop;
    support::TempDirectory directory;
    const std::string database = directory.path("server.db");
};

TEST_F(ProgramTest, ReadsItsOptionsAndTheExampleSettings) {
    const std::string docs = std::string(SOURCE_DIR) + "/docs/";
    const std::string settings = docs + "server-settings.example.json";
    const Options options =
        parse({"--db", "x.db", "--host", "::", "--port", "4000", "--queue-wait", "0.5", "--turn-timeout", "2",
               "--pass-timeout", "3", "--points-to-end", "4", "--settings", settings.c_str()})
            .options;
    EXPECT_EQ(std::tuple(options.host, options.port), std::tuple("::", 4000));
    const GameOptions& games = options.games;
    EXPECT_EQ(std::tuple(games.queueWait, games.turnTimeout, games.passTimeout, games.pointsToEnd),
              std::tuple(0.5, 2, 3, 4));
    ASSERT_TRUE(options.links.google && options.links.facebook && options.links.gameCenter);
    // The path has to lead to the folder of the settings file, whatever directory the test runs
    // in.
    EXPECT_EQ(options.links.gameCenter->authorityFile, docs + "game-center-authority.pem");
}

TEST_F(ProgramTest, WhatKeepsItFromStartingIsOneLineAndAFailure) {
    const support::LoopbackServer portInUse;
    directory.write("text.db", std::string(5000, 'x'));
    directory.write("broken.json", R"({"facebook": {"appSecret": "hush)");
    directory.write("partial.json", R"({"facebook": {"appId": "1", "appSecret": "hush"}})");
    directory.write("typo.json", R"({"gogle": {}})");
    directory.write(
        "authority.json",
        R"({"gameCenter": {"bundleId": "b", "certificateHosts": ["h"], "authorityFile": "none.pem"}})");
    // Each case pairs the arguments with a part of the expected complaint. 65536 is one above the
    // highest port, and "nan" can be read as a floating-point value but is no usable time.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "--db is required"},
        {{"--db", ""}, "--db needs"},
        {{"--db", database, "--port", "65536"}, "--port"},
        {{"--db", database, "--turn-timeout", "nan"}, "--turn-timeout"},
        {{"--db", directory.path("missing/server.db")}, "cannot open the database"},
        {{"--db", directory.path("text.db")}, "not a database"},
        {{"--db", database, "--port", std::to_string(portInUse.port())}, "in use"},
        {{"--db", database, "--settings", directory.path("broken.json")}, "not a JSON object"},
        {{"--db", database, "--settings", directory.path("partial.json")}, "lacks facebook.debugTokenUrl"},
        {{"--db", database, "--settings", directory.path("typo.json")}, "gogle"},
        {{"--db", database, "--settings", directory.path("authority.json")}, "none.pem"},
    };
    for (const auto& [arguments, complaint] : cases) {
        ServerProcess program(arguments);
        EXPECT_EQ(program.exitCode(), 1) << complaint;
        const std::string output = program.output();
        EXPECT_NE(output.find(complaint), std::string::npos) << output;
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
        // Two of the settings files above contain this secret, and a complaint about them must not
        // quote it.
        EXPECT_EQ(output.find("hush"), std::string::npos);
    }
}

TEST_F(ProgramTest, TakesAnArticleWhileItRunsAndStopsCleanly) {
    ServerProcess program({"--db", database, "--port", "0", "--queue-wait", "0"});
    TestClient ann(loop, program.port());
    ann.join("Ann");
    // A second process writes to the same database while the first one is running, and Ann must
    // get the article without a restart.
    EXPECT_EQ(ServerProcess({"--db", database, "news", "Fresh"}).exitCode(), 0);
    EXPECT_EQ(ann.request("news")["news"].asList().at(0)["text"], Value("Fresh"));

    EXPECT_EQ(program.stop(SIGTERM), 0) << program.output();
    // SQLite removes this file when the last connection closes properly, so a file left behind
    // would mean that the database was not closed.
    EXPECT_FALSE(directory.exists("server.db-wal"));
}

// The one test that plays in real time: a single hand takes about five seconds.
TEST_F(ProgramTest, KilledItKeepsEveryAccountAndResultThatItAcknowledged) {
    ServerProcess killed({"--db", database, "--port", "0", "--points-to-end", "1"});
    const int port = killed.port();
    // A deque builds each client in place and does not move the earlier ones when it grows.
    std::deque<TestClient> players;
    for (const char* name : {"Ann", "Bob", "Cyd", "Dee"})
        players.emplace_back(loop, port).join(name);
    ASSERT_TRUE(loop.waitFor([&] { return players[0].isGameOver(); }));
    // SIGKILL cannot be caught, so no closing code runs and only what was already written can
    // survive.
    ASSERT_EQ(killed.stop(SIGKILL), -SIGKILL);

    ServerProcess restarted({"--db", database, "--port", std::to_string(port)});
    for (const TestClient& player : players) {
        TestClient returning(loop, restarted.port());
        // The name is left empty, so the returned id must come from the token alone.
        EXPECT_EQ(returning.identify("", player.token())["player_id"], Value(player.name()));
        EXPECT_EQ(returning.request("scores")["results"].asList().size(), 1u);
    }
}

} // namespace
} // namespace server
