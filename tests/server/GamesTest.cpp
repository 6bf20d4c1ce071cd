/*
 * Plays whole games through a running server and checks what each client gets to see. Clients join
 * a queue, are seated four to a table, and then either play along by themselves or wait for the
 * test to move for them. Simulated time drives the queue, the time limits and the computers'
 * moves, so tests advance the loop until something shows up in a client's entries and then settle
 * it, letting the other clients catch up. The last test stands apart: it checks, byte for byte,
 * how an entry is encoded with each player's own number.
 */
#include "ServerFixture.h"
#include "com/varden/plindle/Plindle.h"
#include "platform/codecs/MessagePack.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Random.h"
#include "rules_scripts/RulesScripts.h"
#include "server/games/Player.h"
#include "server/games/Table.h"

#include <algorithm>
#include <set>

namespace server {
namespace {

class GamesTest : public ServerFixture {
protected:
    // The low limit keeps the games short.
    GamesTest() : ServerFixture({.games = {.pointsToEnd = 30}}) {}

    // Whether the client plays along is set before it joins, because the fourth to join starts the
    // game at once.
    TestClient& join(const std::string& name, bool playsAlong = true) {
        TestClient& client = connect();
        client.playsAlong = playsAlong;
        client.join(name);
        return client;
    }

    // They are the first four clients.
    void seatFour(bool playAlong = true) {
        for (const char* name : {"Ann", "Bob", "Cyd", "Dee"})
            join(name, playAlong);
    }

    // Of four who do not play along: the one who has to lead the first trick.
    TestClient& playUpToFirstTurn() {
        // Each client makes its pass here. The game then goes on to the first trick, where one
        // client alone has a move.
        for (TestClient& client : clients)
            client.play();
        loop.advanceUntil([&] { return !clients[0].entries("turn").empty(); });
        loop.settle();
        return *std::ranges::find_if(
            clients, [](const TestClient& client) { return client.seat().move().has_value(); });
    }

    // The result is false if an hour of simulated time was not enough, so callers assert it.
    // Settling afterwards brings the last entries to the other clients too.
    bool playToTheEnd(const TestClient& client) {
        const bool isOver = loop.advanceUntil([&] { return client.isGameOver(); }, HOUR_MS);
        loop.settle();
        return isOver;
    }

    static Value::List firstSeating(const TestClient& client) {
        Value::List players = column(client.entries("seat"), "player");
        // Later seat entries are cut off. With fewer than four, null values fill the list and the
        // comparison fails.
        players.resize(Seat::PER_TABLE);
        return players;
    }

    static void expectRisingIds(const TestClient& client) {
        const Value::List ids = column(client.entries(), "eventId");
        // Looks for a neighbour that is not greater, so a repeated id fails as well: 4, 5, 5 is
        // caught at the second 5.
        EXPECT_EQ(std::ranges::adjacent_find(ids, std::greater_equal(), &Value::asInt), ids.end());
    }

    // An entry has to be meant for the whole table or for this client. If it is about somebody
    // else, each card in it must read "XX"; an entry without cards passes, since 0 equals 0. The
    // card of a choice is left out because a played card lies open.
    static void expectNoHiddenCard(const TestClient& client) {
        for (const Value& entry : client.entries()) {
            const bool isOwn = entry["player"] == Value(client.name());
            EXPECT_TRUE(entry["scope"] == Value("broadcast") || entry["visibleTo"] == Value(client.name()));
            Value::List cards = entry["cards"].listOrEmpty();
            std::ranges::copy(entry["validCards"].listOrEmpty(), std::back_inserter(cards));
            if (entry["card"].isText() && entry["cmd"] != Value("choice"))
                cards.push_back(entry["card"]);
            EXPECT_TRUE(isOwn || std::ranges::count(cards, Value("XX")) == std::ssize(cards))
                << entry.toText();
        }
    }
};

TEST_F(GamesTest, FourPeopleStartAtOnceAndEachSeesOnlyHisOwnCards) {
    seatFour();
    // No time has passed, so a full table does not wait for the queue's countdown.
    EXPECT_EQ(loop.now(), 0);
    EXPECT_EQ(clients[3].entries().at(0)["cmd"], Value("seat"));
    EXPECT_EQ(firstSeating(clients[3]), (Value::List{"Ann", "Bob", "Cyd", "Dee"}));

    ASSERT_TRUE(playToTheEnd(clients[0]));
    for (TestClient& client : clients) {
        expectRisingIds(client);
        expectNoHiddenCard(client);
        // A client sees 13 deal entries a hand and 52 choices. After two hands that is 26 deals,
        // and 52 * 26 / 13 gives 104.
        EXPECT_EQ(client.entries("choice").size(), 52 * client.entries("deal").size() / 13);
        EXPECT_EQ(client.request("check"), Value(false));
        const Value scores = client.request("scores")["results"].asList().at(0)["scores"];
        // The stored scores have to agree with the ranking that the last entry announced.
        for (const Value& score : scores.asList())
            EXPECT_EQ(client.entries().back()["result"]["ranking"][score["name"].asText()],
                      Value(Value::Map{{"rank", score["rank"]}, {"points", score["points"]}}));
    }
}

TEST_F(GamesTest, TheQueueCountsDownForItsFirstPlayerAndThenSeatsComputers) {
    TestClient& ann = join("Ann");
    loop.advance(2500);
    TestClient& bob = join("Bob");
    join("Cyd");
    // Bob comes 2.5 seconds into Ann's 15, so 12.5 are left, shown as 13.
    EXPECT_EQ(bob.received("queue_status").at(0)["seconds"], Value(13));
    EXPECT_EQ(change(bob, "Robert")["success"], Value(false));
    EXPECT_EQ(bob.request("check"), Value(false));
    ann.close();

    // Ann has left and Bob is now first, so the countdown starts anew: he still waits at 14,999
    // ms, and the game begins one later. Had her countdown gone on, it would have ended 2.5
    // seconds earlier.
    loop.advance(14'999);
    EXPECT_EQ(bob.received("queue_status").back()["seconds"], Value(1));
    EXPECT_TRUE(bob.entries().empty());
    loop.advance(1);
    EXPECT_EQ(firstSeating(bob), (Value::List{"Bob", "Cyd", "Bot1", "Bot2"}));
    EXPECT_EQ(change(again(bob), "Robert")["success"], Value(false));
}

TEST_F(GamesTest, ASecondConnectionReplacesTheFirstOnlyByJoining) {
    TestClient& first = join("Ann", false);
    TestClient& second = again(first);
    second.playsAlong = false;
    // Joining twice has to work like joining once, here in the queue and further down at the
    // table.
    second.join();
    second.join();
    EXPECT_FALSE(first.isOpen());
    loop.advance(15'000);
    EXPECT_EQ(firstSeating(second), (Value::List{"Ann", "Bot1", "Bot2", "Bot3"}));

    // This connection has identified as Ann but not joined. Its move is ignored and the second
    // connection stays open, yet check tells it that a game is waiting.
    TestClient& third = again(first);
    third.sendMessage("engine_command", *second.seat().move());
    EXPECT_EQ(third.request("check"), Value(true));
    EXPECT_TRUE(second.isOpen() && second.entries("passed").empty());

    third.join();
    third.join();
    EXPECT_FALSE(second.isOpen());
    // The newcomer is sent the hand that was dealt before it joined, so it can play on. The table
    // sees neither a disconnect nor a timeout.
    EXPECT_EQ(third.entries("deal").size(), 13u);
    ASSERT_TRUE(playToTheEnd(third));
    EXPECT_TRUE(third.entries("disconnect").empty() && third.entries("timeout").empty());
}

TEST_F(GamesTest, IdsGoOnRisingInTheNextGameOnOneConnection) {
    replaceServer({.games = {.queueWait = 0, .pointsToEnd = 1}});
    TestClient& ann = join("Ann");
    ASSERT_TRUE(playToTheEnd(ann));
    // The change succeeds because the first game is over; it is refused to a player who is queued
    // or seated.
    EXPECT_EQ(change(ann, "Ann")["success"], Value(true));
    ann.join();
    ASSERT_TRUE(playToTheEnd(ann));
    EXPECT_EQ(ann.entries("gameover").size(), 2u);
    expectRisingIds(ann);
}

TEST_F(GamesTest, IllegalMovesChangeNothing) {
    seatFour(false);
    // The request for check is a round trip: once it is answered, an entry caused by the command
    // before it would have arrived as well.
    const auto expectIgnored = [&](TestClient& client, const Value::Map& command) {
        const std::size_t seen = client.entries().size();
        client.sendMessage("engine_command", command);
        client.request("check");
        EXPECT_EQ(client.entries().size(), seen) << Value(command).toText();
    };
    const Value::List own = clients[0].seat().hand();
    const Value foreign = clients[1].seat().hand()[0];
    // In turn: a card named twice, another player's card, too few cards, numbers, the whole hand,
    // and a text where a list belongs.
    for (const Value& cards :
         Value::List{Value::List{own[0], own[1], own[1]}, Value::List{own[0], own[1], foreign},
                     Value::List{own[0], own[1]}, Value::List{1, 2, 3}, own, own[0]})
        expectIgnored(clients[0], {{"command", "pass"}, {"cards", cards}});

    TestClient& leader = playUpToFirstTurn();
    TestClient& other = clients[&leader == &clients[0] ? 1 : 0];
    // Naming the leader in the command must not let another player move for him.
    expectIgnored(other, {{"command", "choose"}, {"card", "2c"}, {"player", leader.name()}});
    expectIgnored(other, {{"command", "choose"}, {"card", other.seat().hand()[0]}});
    // The second text would break out of a quoted Lua string if it were pasted into code. The
    // empty trace below shows that none of these moves caused a logged error.
    for (const Value& card : Value::List{"qs", "\") error(\"", nullptr, Value::List{"2c"}})
        expectIgnored(leader, {{"command", "choose"}, {"card", card}});
    expectIgnored(leader, {{"command", "chooseMoon"}, {"moonRules", "new_moon"}});
    expectIgnored(leader, {{"command", "disconnect"}});
    EXPECT_EQ(trace.lines(), std::vector<std::string>());

    // The proper move still works, and it is the only choice on record.
    leader.play();
    loop.settle();
    EXPECT_EQ(column(other.entries("choice"), "card"), Value::List{"2c"});
}

TEST_F(GamesTest, ATimeoutPlaysForThePlayerAndThreeInARowCloseHisConnection) {
    seatFour(false);
    TestClient& ann = clients[0];
    for (int other = 1; other < 4; ++other) {
        clients[other].playsAlong = true;
        clients[other].play();
    }
    // Waits for a total since the start of the game, not for further timeouts.
    const auto waitForTimeouts = [&](std::size_t count) {
        loop.advanceUntil([&] { return ann.entries("timeout").size() == count; });
        loop.settle();
    };
    waitForTimeouts(1);
    // The time ran out while passing, so three cards were passed for Ann.
    EXPECT_EQ(ann.entries("passed").size(), 3u);
    // The announced time limit has to match the moment when the move was really made for her.
    EXPECT_NEAR(loop.loop().clock().epochSeconds(), ann.entries("direction").at(0)["timeoutAt"].asNumber(),
                0.34);
    EXPECT_NEAR(loop.now(), 30'000, 340);
    waitForTimeouts(2);

    // Her own move breaks the row. Timeouts 1 and 2 came before it, so at 4 she has only two in a
    // row and stays connected; the fifth is the third in a row and closes her connection.
    loop.advanceUntil([&] { return ann.seat().move().has_value(); });
    ann.play();
    const double movedAt = loop.now();
    waitForTimeouts(4);
    EXPECT_NEAR(loop.now() - movedAt, 24'000, 700);
    EXPECT_TRUE(ann.isOpen());
    waitForTimeouts(5);
    EXPECT_FALSE(ann.isOpen());
    EXPECT_EQ(column(clients[1].entries("disconnect"), "player"), Value::List{"Ann"});
}

TEST_F(GamesTest, AnAbsentPlayersSeatPlaysOnUntilHeReturns) {
    seatFour();
    loop.settle();
    TestClient& bob = clients[1];
    clients[0].close();
    loop.advance(10'000);
    // Two finished tricks show that Ann's seat was played without her.
    EXPECT_GE(bob.entries("winner").size(), 2u);

    TestClient& ann = again(clients[0]);
    EXPECT_EQ(ann.request("check"), Value(true));
    ann.join();
    // On her return she gets the log from its beginning, while Bob just sees that she has
    // reconnected.
    EXPECT_EQ(ann.entries().at(0)["cmd"], Value("seat"));
    EXPECT_EQ(column(bob.entries("reconnect"), "player"), Value::List{"Ann"});
    ASSERT_TRUE(playToTheEnd(ann));
    EXPECT_TRUE(ann.entries("timeout").empty());
    expectRisingIds(ann);
    expectNoHiddenCard(ann);
}

TEST_F(GamesTest, ATableThatEveryoneHasLeftEndsAndIsRecorded) {
    seatFour();
    for (TestClient& client : clients)
        client.close();
    // An hour is enough for the game to end with nobody there. Ann is then free, and the game is
    // among her scores.
    loop.advance(HOUR_MS);
    TestClient& ann = again(clients[0]);
    EXPECT_EQ(ann.request("check"), Value(false));
    EXPECT_EQ(ann.request("scores")["results"].asList().size(), 1u);
}

TEST_F(GamesTest, ExpressionsAreEchoedToTheWholeTableButNotAsAFlood) {
    seatFour(false);
    const auto express = [&](const Value& name) {
        clients[1].sendMessage("expression",
                               Value::Map{{"expression_name", name}, {"from_player_id", "Ann"}});
        loop.settle();
    };
    express("../unknown");
    express("happy");
    // The sender is filled in by the server: Bob claims to be Ann, but the echo names him. The
    // unknown expression is not passed on.
    const Value echo = Value::Map{{"expression_name", "happy"}, {"from_player_id", "Bob"}};
    for (const TestClient& client : clients)
        EXPECT_EQ(client.received("expression"), Value::List{echo});

    for (int i = 0; i < 50; ++i)
        express("angry");
    loop.advance(1000);
    express("bored");
    // The first "happy" counts towards the limit together with the "angry" ones that got through.
    // A second later the limit is free again, and "bored" adds the one.
    EXPECT_EQ(std::ssize(clients[0].received("expression")), Table::MAX_EXPRESSIONS_PER_SECOND + 1);
}

TEST_F(GamesTest, TablesThatStartAtTheSameMomentGetDifferentCards) {
    std::set<std::string> hands;
    // One table more than Rules::MAX_GAMES. Both runs start from the same seed, and still no hand
    // may occur twice among all the tables of both.
    const int tables = Rules::MAX_GAMES + 1;
    for (int run = 0; run < 2; ++run) {
        platform::Random::shared().seed(1);
        replaceServer({.games = {.queueWait = 0}});
        for (int table = 0; table < tables; ++table)
            hands.insert(Value(join("", false).seat().hand()).toText());
    }
    EXPECT_EQ(std::ssize(hands), 2 * tables);
}

TEST_F(GamesTest, AResultThatCannotBeCommittedIsNotAnnounced) {
    // Makes the database fail while a result is being written. The empty scores table below shows
    // that no part of the result was kept.
    server->query("CREATE TRIGGER full BEFORE INSERT ON ratings BEGIN SELECT raise(FAIL, 'disk full'); END");
    seatFour();
    ASSERT_TRUE(loop.advanceUntil([&] { return !clients[0].isOpen(); }, HOUR_MS));
    EXPECT_TRUE(clients[0].entries("gameover").empty());
    EXPECT_TRUE(trace.contains("disk full"));
    EXPECT_EQ(server->query("SELECT count(*) FROM scores"), "0");
}

TEST_F(GamesTest, AnErrorInTheScriptsEndsOnlyThatTable) {
    // This replacement lacks the methods that its base class demands, so a computer player of this
    // kind raises an error when it has to act.
    com::varden::plindle::Plindle::addFile("ai_smarter.lua", "AiSmarter = class('AiSmarter', AiBase)");
    replaceServer({.games = {.queueWait = 1, .pointsToEnd = 30}});
    // The order matters: the server is set up while the faulty script is in place, and registering
    // again then restores the real one for later tests.
    rules_scripts::registerRulesScripts();
    seatFour();
    // Eve finds no other people and is seated with computers, so hers is the table that fails. The
    // four people play theirs to the end.
    TestClient& withComputers = join("Eve");

    ASSERT_TRUE(playToTheEnd(clients[0]));
    EXPECT_FALSE(withComputers.isOpen());
    EXPECT_EQ(trace.count("ends with an error"), 1);
    EXPECT_EQ(trace.count("Must override\nstack traceback:"), 1);
    EXPECT_EQ(again(withComputers).request("check"), Value(false));
}

// An entry is encoded once for a whole table, and each player's number is put in on the way out. Whatever the
// id, the bytes must be those of the entry with that id set.
TEST(EncodedEntryTest, GivesTheBytesOfTheEntryWithTheIdOfEachPlayer) {
    // The entries have their id in the middle, missing, or null. The last has 15 keys, the most
    // that MessagePack's one-byte map header can count, so adding the id forces a longer header.
    const Value::List entries = {
        Value::Map{{"cmd", "choice"}, {"eventId", 7}, {"gameId", 1}, {"player", "Ann"}, {"card", "qs"}},
        Value::Map{{"cmd", "seat"}, {"cards", Value::List{"2c", "XX"}}, {"timeoutAt", 1.5e9 + 0.25}},
        Value::Map{{"eventId", Value()}, {"result", Value::Map{{"ranking", Value::Map{{"Ann", -3}}}}}},
        Value::Map{},
        Value::Map{{"a", 1},
                   {"b", 2},
                   {"c", 3},
                   {"d", 4},
                   {"e", 5},
                   {"f", 6},
                   {"g", 7},
                   {"h", 8},
                   {"i", 9},
                   {"j", 10},
                   {"k", 11},
                   {"l", 12},
                   {"m", 13},
                   {"n", 14},
                   {"o", 15}},
    };
    for (const Value& entry : entries) {
        const EncodedEntry encoded(platform::message_pack::encode(entry));
        // The ids cross limits of the number encoding: 127 is the last to fit in a single byte,
        // 128 needs a type byte as well, and 65,536 is the first beyond 16 bits.
        for (const int eventId : {1, 127, 128, 65'536, 2'000'000'000}) {
            Value numbered = entry;
            numbered.asMap().set("eventId", eventId);
            std::string bytes;
            platform::message_pack::Writer out(bytes);
            encoded.writeTo(out, eventId);
            EXPECT_EQ(bytes, platform::message_pack::encode(numbered)) << entry.toText() << " " << eventId;
        }
    }
    // There is no place for an id in a list, so anything but a map is refused when the object is
    // made.
    EXPECT_THROW(EncodedEntry(platform::message_pack::encode(Value::List{})), platform::Error);
}

} // namespace
} // namespace server
