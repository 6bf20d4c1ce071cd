/*
 * Follows error reports from the moment they are logged, through the queue in exceptions.amf, to
 * the server and out of the queue again. The fixture joins an app to a test server, and the tests
 * decide when the server answers, when the connection drops and when the disk refuses writes. A
 * report stays in the file until the server has confirmed it, which is why most checks compare
 * what was sent with what is still queued. The last test stands outside the fixture and counts the
 * rows that a server with a database has stored.
 */
#include "card_games/client_core/managers/ExceptionManager.h"

#include "card_games/client_core/managers/SettingsManager.h"
#include "platform/codecs/Amf3.h"
#include "platform/runtime/Error.h"
#include "server/net/Connection.h"
#include "support/Expect.h"
#include "support/OnlineClient.h"
#include "support/TestServer.h"

#include <filesystem>

namespace qrn::card_games::client_core {
namespace {

using platform::Value;
using Kind = platform::UncaughtError::Kind;

struct ExceptionManagerTest : testing::Test, support::OnlineClient {
    void raise(int firstId, int lastId) {
        for (int id = firstId; id <= lastId; ++id)
            ExceptionManager::instance().log({.id = id});
        // Settling only after the whole loop means that the reports are logged back to back,
        // before the server can answer the first.
        app.settle();
    }

    void deliver() {
        ExceptionManager::instance().deliver();
        app.settle();
    }

    // Reduces a list of reports to their ids, such as "2,3", so that order and membership can be
    // compared in one string.
    static std::string idsOf(const Value& reports) {
        Value::List ids;
        for (const Value& report : reports.asList())
            ids.push_back(report["errorId"]);
        return Value(ids).toText();
    }

    const Value& sent() const { return server.call("exceptions").body["exceptions"]; }
    // Reads the file and not the manager's memory, so it shows what a next run would find.
    Value queued() { return platform::amf3::decode(app.storage().read("exceptions.amf")); }
};

// Three errors are raised while the server is down, but two reports are expected: the one of
// Kind::OTHER is not queued. The second run must find nothing left to send, so the server sees a
// single command.
TEST_F(ExceptionManagerTest, AReportMadeWhileTheServerIsDownIsDeliveredByTheNextRunOnce) {
    app.allowUncaughtErrors();
    restartWithServerDown();
    SettingsManager::update(setting::NAME, "Ann");
    // These 250 ms come back as the fraction .25 of clientTime, which is therefore in seconds.
    app.advance(250);
    app.loop().reportUncaught({Kind::OBJECT, 7, "Broken", "at play()"});
    // The stack trace "none" is expected to arrive as an empty text, and the message of 100,000
    // line breaks has to be cut for the whole list to stay below 20,000 characters.
    app.loop().reportUncaught({Kind::EVENT, 8, std::string(100'000, '\n'), "none"});
    app.loop().reportUncaught({Kind::OTHER});
    app.advance(2000);

    server.answer("exceptions", true);
    for (int run = 0; run < 2; ++run) {
        restart();
        deliver();
    }
    EXPECT_EQ(server.commands(), std::vector<std::string>{"exceptions"});
    EXPECT_EQ(sent().asList().at(0), Value(Value::Map{{"clientTime", 1767225600.25},
                                                      {"timezoneOffset", -60},
                                                      {"playerId", "Ann"},
                                                      {"errorId", 7},
                                                      {"message", "Broken"},
                                                      {"stackTrace", "at play()"},
                                                      {"capabilities", app.host().capabilities().summary()},
                                                      {"version", app.config().version}}));
    EXPECT_EQ(sent().asList().at(1)["stackTrace"], Value(""));
    EXPECT_LT(sent().toText().size(), 20'000) << "the server would refuse a queue of such messages";
    EXPECT_EQ(sent().asList().size(), 2);
}

// Logging report 1 starts a delivery at once, and 2 and 3 join the queue while it is under way.
// The first answer therefore confirms only report 1.
TEST_F(ExceptionManagerTest, OnlyTheDeliveredReportsLeaveTheQueue) {
    raise(1, 3);
    EXPECT_EQ(server.peerCount(), 1);
    server.respond("exceptions", true);
    app.settle();
    EXPECT_EQ(idsOf(queued()), "2,3");

    // While these two are under way, the first of them is pushed out of the full queue.
    deliver();
    // The queue holds 11 reports. With 2 and 3 still unconfirmed, adding 4 to 13 makes 12, so 2 is
    // pushed out. The answer for 2 and 3 must then remove only 3; taking two reports off the front
    // would lose 4, which was not sent.
    raise(4, 13);
    EXPECT_EQ(idsOf(queued()), "3,4,5,6,7,8,9,10,11,12,13");
    server.respond("exceptions", true);
    app.settle();
    EXPECT_EQ(idsOf(sent()), "2,3");
    EXPECT_EQ(idsOf(queued()), "4,5,6,7,8,9,10,11,12,13");
}

// Three attempts are made, each over a connection of its own: one cut by deactivation, one closed
// by the server and one that stays open. Report 1 has to be in the last as well, since none of
// them was answered.
TEST_F(ExceptionManagerTest, ADeliveryThatIsDroppedOrFailsIsMadeAgain) {
    raise(1, 1);
    app.host().deactivate();
    app.settle();
    EXPECT_FALSE(server.latestPeer().isOpen);

    app.host().activate();
    deliver();
    server.latestPeer().close();
    app.settle();
    deliver();
    EXPECT_EQ(server.peerCount(), 3);
    EXPECT_EQ(idsOf(sent()), "1");
}

TEST_F(ExceptionManagerTest, ADamagedQueueIsDeleted) {
    for (const char* damaged : {"\x09\x05\x01\x0A", "\x06\x03x", "\x09\x03\x01\x03"}) {
        app.storage().write("exceptions.amf", damaged);
        restart();
        deliver();
        EXPECT_FALSE(app.storage().exists("exceptions.amf"));
    }
    EXPECT_EQ(app.traceLog().count("Exception while loading exception queue.  Deleting file. Corruption?"),
              3);
    // A queue that could not be read leaves nothing to deliver, so not even a connection is
    // opened.
    EXPECT_EQ(server.peerCount(), 0);
}

TEST_F(ExceptionManagerTest, AQueueThatCannotBeWrittenIsDeliveredAndReachesTheDiskOnceItCan) {
    app.storage().block();
    raise(1, 2);
    app.advance(5000);
    app.storage().unblock();
    // Report 1 has been sent but not confirmed by now, so the delayed write must still contain it
    // along with 2.
    app.advance(PendingWrites::RETRY_INTERVAL);
    EXPECT_EQ(idsOf(queued()), "1,2");
    server.respond("exceptions", true);
    app.settle();
    EXPECT_EQ(idsOf(sent()), "1");
    EXPECT_EQ(idsOf(queued()), "2");
}

TEST_F(ExceptionManagerTest, ALongerQueueLosesItsOldestReports) {
    std::vector<ErrorReport> reports(30);
    for (int id = 1; id <= 30; ++id)
        reports[id - 1].errorId = id;
    // Writes the file directly, because a queue filled through log would have been shortened on
    // the way. Of 30 reports the newest 11 stay, 20 to 30, and 19 are dropped.
    app.storage().write("exceptions.amf", platform::amf3::encode(ErrorReport::toList(reports)));
    restart();
    deliver();
    EXPECT_EQ(idsOf(sent()), "20,21,22,23,24,25,26,27,28,29,30");
    EXPECT_TRUE(app.traceLog().contains("Dropping the 19 oldest of 30 queued reports."));
}

TEST_F(ExceptionManagerTest, WhatCannotBeTheQueueIsSetAsideAndKept) {
    const std::string large(ExceptionManager::MAX_QUEUE_FILE_SIZE + 1, '\0');
    // The second name turns exceptions.amf into a folder with a file inside, which has to be moved
    // as a whole.
    for (const char* name : {"exceptions.amf", "exceptions.amf/photo"}) {
        app.storage().write(name, large);
        restart();
        deliver();
        EXPECT_FALSE(app.storage().exists("exceptions.amf"));
        // The first 14 characters are "exceptions.amf", so the second round looks for
        // exceptions.amf.damaged/photo.
        EXPECT_TRUE(app.storage().exists(std::string(name).replace(0, 14, "exceptions.amf.damaged")));
        // Clears the target, so that the second round cannot pass on what the first one left
        // there.
        std::filesystem::remove_all(app.storage().path("exceptions.amf.damaged"));
    }
    EXPECT_EQ(app.traceLog().count("Setting exceptions.amf aside as exceptions.amf.damaged"), 2);
    EXPECT_EQ(server.peerCount(), 0);
}

// A report of texts that were not UTF-8 grows to three times their size.
TEST(ExceptionDeliveryTest, AQueueTooLargeForOneFrameReachesTheServerInSeveral) {
    support::TestApp app;
    support::TestServer server;
    app.useServer(server.port());
    std::string replaced;
    // Three bytes a turn make 16 * 1024 * 3 = 49,152 bytes, used for both the message and the
    // stack trace of each report.
    for (int character = 0; character < 16 * 1024; ++character)
        replaced += "\xEF\xBF\xBD";
    const std::vector<ErrorReport> reports(ExceptionManager::MAX_REPORTS,
                                           {.message = replaced, .stackTrace = replaced, .version = "1.0"});
    const std::string queue = platform::amf3::encode(ErrorReport::toList(reports));
    // If the queue fitted into one frame, the test would pass without any splitting.
    ASSERT_GT(queue.size(), server::Connection::MAX_FRAME_SIZE);
    app.storage().write("exceptions.amf", queue);

    app.startManagers();
    ExceptionManager::instance().deliver();
    app.advanceUntil([&] { return server.query("SELECT count(*) FROM error_reports") == "11"; }, 10'000);
    // The wait ends as soon as 11 rows exist. Settling and counting again would reveal a part that
    // was delivered twice.
    app.settle();
    EXPECT_EQ(server.query("SELECT count(*) FROM error_reports"), "11");
    EXPECT_TRUE(platform::amf3::decode(app.storage().read("exceptions.amf")).asList().empty());
}

} // namespace
} // namespace qrn::card_games::client_core
