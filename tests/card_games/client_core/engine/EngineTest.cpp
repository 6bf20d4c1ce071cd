/*
 * Pushes JSON log records into an engine and checks which of them reach its listeners, in what
 * form, and where a batch breaks off. The fixture's feed() decodes the text, numbers the records
 * and hands them to processLogEntries(); a listener collects the resulting entries in seen, which
 * feed() reads in turn to choose the next id. The tests then look at seen, the thrown message or
 * the trace output.
 */
#include "card_games/client_core/engine/Engine.h"

#include "card_games/client_core/engine/EngineEvent.h"
#include "platform/codecs/Json.h"
#include "support/Expect.h"
#include "support/TraceLog.h"

namespace qrn::card_games::client_core {
namespace {

using platform::Value;
using support::errorOf;

class FedEngine : public Engine {
public:
    FedEngine() : Engine("Ann") {}

    double estimatedTime() const override { return 0; }
    void startGame() override {}
    void expression(const std::string&) override {}
    void getAvatars(const std::vector<std::string>&) override {}

    using Engine::processLogEntries;
};

class EngineTest : public testing::Test {
protected:
    // Takes the elements of a JSON list. Records without an id get the next one.
    void feed(const std::string& records) {
        Value list = platform::json::decode("[" + records + "]");
        // Numbering resumes after the last delivered entry, so records lost to a failed batch use
        // up no ids. If seen ends at 4, two records without ids become 5 and 6; a record with its
        // own id leaves the counter alone.
        int id = seen.empty() ? 0 : seen.back().eventId;
        for (Value& record : list.asList())
            if (record.isMap() && !record.asMap().contains("eventId"))
                record.asMap().set("eventId", ++id);
        engine->processLogEntries(list.asList());
    }

    // Members are destroyed in reverse order, so the subscription and the engine go before the
    // vector that the callback writes to.
    support::TraceLog trace;
    std::vector<LogEntry> seen;
    std::shared_ptr<FedEngine> engine = std::make_shared<FedEngine>();
    platform::Subscription listening = engine->addEventListener(
        EngineEvent::LOG_ENTRY, [this](const EngineEvent& event) { seen.push_back(event.entry()); });
};

TEST_F(EngineTest, AcceptsOnlyIncreasingIdsWhateverTheCommand) {
    const std::string refusal = "ERROR: Non-incremented eventId for logEntry detected: ";
    feed("");
    // Nothing has been delivered yet, and 0 is still refused: the first id has to exceed 0.
    EXPECT_EQ(errorOf([&] { feed(R"({"eventId": 0})"); }), refusal + "0");
    // Gaps are allowed, so 1 and 5 pass; the repeated 5 throws and 6 is not reached, which leaves
    // two entries.
    EXPECT_EQ(errorOf([&] {
                  feed(R"({"eventId": 1, "cmd": "new"}, {"eventId": 5}, {"eventId": 5}, {"eventId": 6})");
              }),
              refusal + "5");
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_EQ(seen[0].cmd, LogEntry::Cmd::OTHER);
}

TEST_F(EngineTest, StopsAtAMalformedEntry) {
    for (const std::string malformed : {
             R"(7)",
             R"({"eventId": "9"})",
             R"({"eventId": 1e12})",
             R"({"cmd": "seat", "seatId": 5, "player": "Ann", "points": 0, "totalpoints": 0})",
             R"({"cmd": "seat", "seatId": 1, "player": "Ann", "points": 0, "totalpoints": 0, "cards": [3]})",
             R"({"cmd": "deal", "dealNum": 53, "player": "Ann", "card": "qs"})",
             R"({"cmd": "choice", "player": "Ann", "card": "1s"})",
             R"({"cmd": "choice", "player": "Ann", "card": "s"})",
             R"({"cmd": "direction", "direction": "up", "timeoutAt": 1})",
             R"({"cmd": "turn", "player": "Ann"})",
             R"({"cmd": "winner"})",
             R"({"cmd": "gameover", "result": {"ranking": {"Ann": 1}}})",
         }) {
        const auto before = seen.size();
        // The empty record before the bad one must arrive and the one after it must not, hence
        // exactly one more entry per round.
        EXPECT_ANY_THROW(feed("{}, " + malformed + ", {}")) << malformed;
        EXPECT_EQ(seen.size(), before + 1) << malformed;
    }
}

TEST_F(EngineTest, NamesTheLocalPlayerInTheResult) {
    // The record claims Bob as "me", but the result must carry the name that FedEngine gave to its
    // base constructor.
    feed(R"({"cmd": "gameover", "result": {"me": "Bob", "ranking": {"Bob": {"rank": 1, "points": -3}}}})");
    EXPECT_EQ(seen.at(0).result, (GameResult{{{"Bob", 1, -3}}, "Ann"}));
}

TEST_F(EngineTest, MarksThePromptsThatComeWithTheirAnswers) {
    const std::string direction = R"({"cmd": "direction", "direction": "left", "timeoutAt": 1})";
    const std::string turn = R"({"cmd": "turn", "player": "Ann", "timeoutAt": 1})";
    const std::string moonTurn = R"({"cmd": "moonTurn", "player": "Ann"})";
    const std::string choice = R"({"cmd": "choice", "player": "Ann", "card": "2c"})";
    // A prompt counts as answered when its answer follows in the same batch. In turn, choice, turn
    // the first turn is marked and the last, with nothing after it, is not.
    const std::pair<std::string, bool> cases[] = {
        {direction + R"(, {"cmd": "passedstub", "player": "Bob", "card": "XX"})", false},
        {direction + R"(, {"cmd": "passed", "player": "Ann", "card": "10h"})", true},
        {turn + R"(, {"cmd": "disconnect", "player": "Bob"})", false},
        {turn + "," + choice + "," + turn, true},
        {moonTurn, false},
        {moonTurn + R"(, {"cmd": "moonShot"})", true},
    };
    for (const auto& [records, answered] : cases) {
        const auto first = seen.size();
        feed(records);
        EXPECT_EQ(seen.at(first).answered, answered) << records;
        EXPECT_FALSE(seen.back().answered) << records;
    }
}

TEST_F(EngineTest, AListenerMayDisposeAndDropTheEngine) {
    const auto leaving = engine->addEventListener(EngineEvent::LOG_ENTRY, [&] {
        engine->dispose();
        engine.reset();
    });
    // Both records after the first would throw if handled, one for its id and one for its type, so
    // a quiet return shows that processing ended with the engine.
    feed(R"({}, {"eventId": 0}, 7)");
    EXPECT_EQ(seen.size(), 1U);
}

TEST_F(EngineTest, TracesTheTellingFieldsFirst) {
    feed(
        R"({"points": 0, "cardNum": 0, "cards": ["qs", "XX"], "player": "Ann", "disconnected": false, "seatId": 2,
             "cmd": "seat", "totalpoints": 9, "gameId": 1})");
    // eventId leads the line although feed() adds it after decoding, and points follows seatId
    // although the record starts with it. Zeros and false are written out, not skipped.
    EXPECT_EQ(trace.lines().at(0),
              "[logEntry] eventId:1 gameId:1 cmd:seat player:Ann seatId:2 points:0 cardNum:0 "
              "cards:qs,XX disconnected:false totalpoints:9 ");
}

} // namespace
} // namespace qrn::card_games::client_core
