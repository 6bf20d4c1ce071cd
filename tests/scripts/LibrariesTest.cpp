/*
 * Tests the small script libraries apart from a running game: cards, hands and decks, text
 * helpers, JSON and the scheduler. Most cases are tables of a Lua expression and its expected
 * answer or error. JSON written by the scripts is checked by decoding it with the platform's own
 * codec. The scheduler tests replace the global scheduler with a new one and advance it by hand.
 */
#include "platform/codecs/Json.h"
#include "scripts/ScriptsTest.h"

namespace scripts {
namespace {

using LibrariesTest = ScriptsTest;

TEST_F(LibrariesTest, SmallOperationsGiveTheirAnswers) {
    // This hand is shared by several cases below, and one of them removes a card, so the order of
    // the cases matters.
    lua.eval("hand = Hand:new() for _, num in ipairs({11, 13, 36, 0}) do hand:insert(Card:new(num)) end");
    // Card numbers run through spades, hearts, diamonds and clubs, thirteen each from the ace up:
    // 22 is 13 + 9, the ten of hearts, and 51 is 39 + 12, the king of clubs. valueOf puts the ace
    // lowest at 0, while winValueOf puts it highest at 12.
    const std::pair<const char*, Value> cases[] = {
        {"util.cardNames({0, 9, 22, 36, 51})", List{"as", "10s", "10h", "jd", "kc"}},
        {"util.map({'2c', 'kd', 'ah'}, util.winValueOf)", List{0, 11, 12}},
        {"util.map({'ah', '10d', 'ks'}, util.valueOf)", List{0, 9, 12}},
        {"util.map({'ks', 'ah', '10d', '2c'}, util.suitIndexOf)", List{0, 1, 2, 3}},
        {"util.stringify({{a = 1}}, false)", "{ { a = 1, }, }"},
        {"util.splitString(' a \\t bc ')", List{"a", "bc"}},
        {"Card:new(13):scoreNum(), Card:new(14):scoreNum(), Card:new(22):value(), Card:new(23):value()",
         List{14, 1, 10, "j"}},
        {"(function(c) c.visible = false return c:cardName(true), c:cardName() end)(Card:new(11))",
         List{"XX", "qs"}},
        {"Deck:new():draw():cardName()", "kc"},
        {"hand:nonPointsCardNames(), hand:nonPointsCardNames(true)",
         List{List{"jd", "as"}, List{"qs", "jd", "as"}}},
        {"hand:removeCardName('2c'), hand:removeLast().num, hand:count()", List{nullptr, 0, 3}},
        {"(function() Hand.nextHandId = 2147483647 return Hand:new().handId, Hand:new().handId end)()",
         List{2147483647, 0}},
        {"(function(t) t.me = t return tablePrinter(t) end)({'x', b = {}})",
         "{\n  1 = \"x\",\n  b = {},\n  me = <cycle>\n}"},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(get(expression), expected) << expression;
}

TEST_F(LibrariesTest, MisuseIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"Card:new(52)", "Card num out of range: 52"},
        {"local deck = Deck:new() for _ = 1, 53 do deck:draw() end", "Deck is empty"},
        {"Timer:new(1)", "Missing timer callback"},
        {"AiBase:new():chooseCardToPlay()", "Must override"},
    };
    for (const auto& [code, message] : cases)
        EXPECT_TRUE(support::errorOf([&, &code = code] { lua.eval(code); }).ends_with(message)) << code;
}

TEST_F(LibrariesTest, JsonAgreesWithAnotherImplementation) {
    lua.eval("function again(text) return json.encode(json.decode(text)) end");
    for (const char* text : {
             R"( {"a" : [1, -2.5e3, 0.1, 3914709248, true, false], "": {"x\"]": []}} )",
             R"("\" \\ \/ \b\f\n\r\t \u0000\u001f\u007f \u00e9 \u0800\u20ac \ud83d\ude00 é %s")",
         }) {
        const std::string written = lua.call("again", {text}).asText();
        EXPECT_EQ(platform::json::decode(written), platform::json::decode(text));
        // A line break inside a string must be written as an escape, and none may be added between
        // values.
        EXPECT_EQ(written.find('\n'), std::string::npos);
    }
    // A null decodes to nil, which a Lua table cannot hold, so the field vanishes and the empty
    // table is written as a list.
    EXPECT_EQ(lua.call("again", {R"({"gone": null})"}), Value("[]"));

    // Each text breaks the JSON grammar. Lua's own tonumber would accept 0x10, and the last text
    // nests 9999 lists without closing one.
    for (const std::string& text :
         std::vector<std::string>{"", "[1,]", "[1 2]", "{\"a\":1", "{a:1}", "\"open", R"("\x")", "0x10",
                                  "1 1", std::string(9999, '[')})
        EXPECT_ANY_THROW(lua.call("again", {text})) << text;
}

class SchedulerTest : public ScriptsTest {
protected:
    // Runs the code, in which note(name) makes a callback, and tells what fired at which tick.
    std::string firings(const std::string& code, int ticks) {
        // The new scheduler starts counting at tick 0 and the record is emptied, so several calls
        // in one test do not mix. note must exist before the code that uses it runs.
        lua.eval("Scheduler.scheduler = Scheduler:new() fired = '' function note(name) return function()"
                 "    fired = fired .. name .. Scheduler.scheduler:ticks() .. ' ' end end " +
                 code);
        for (int i = 0; i < ticks; ++i)
            lua.eval("Scheduler.scheduler:tick()");
        return get("fired").asText();
    }
};

TEST_F(SchedulerTest, TimersFireAtTheFirstTickThatReachesThem) {
    // Delays become ticks at three a second and are rounded up: 0.3 gives 0.9 and fires at 1, 1.3
    // gives 3.9 and fires at 4, and 5 gives 15.
    EXPECT_EQ(firings("Timer:new(5, note'd') Timer:new(1.3, note'c') Timer:new(0.3, note'a')", 20),
              "a1 c4 d15 ");
    // Half a second is 1.5 ticks. Each period is rounded up to 2 by itself, so the timer fires at
    // 2, 4 and 6 and not at 2, 3 and 5.
    EXPECT_EQ(firings("Timer:new(0.5, note'p', {periodic = true})", 7), "p2 p4 p6 ");
    // The outer timer fires at tick 1. A timer made inside a callback waits for the next tick even
    // with no delay, so a chain of them cannot hold one tick forever.
    EXPECT_EQ(firings("Timer:new(0, function() Timer:new(0, note'n') end)", 3), "n2 ");
}

TEST_F(SchedulerTest, CancellingStopsATimerUnlessItIsAlreadyDue) {
    EXPECT_EQ(firings("Timer:new(1, note'a') local t = Timer:new(1, note'b') t:cancel() t:cancel()", 4),
              "a3 ");
    // Both delays round up to tick 1, so b is already due when the cancelling callback's tick
    // comes and still fires.
    EXPECT_EQ(firings("local t = Timer:new(0.3, note'b') Timer:new(0.1, function() t:cancel() end)", 2),
              "b1 ");
}

TEST_F(SchedulerTest, TheCollectorTimerStaysRecordedOverAReset) {
    // Starting the collector timer twice must leave one in the list. The timer tagged t is due at
    // tick 27, so it is still waiting after 15 ticks.
    firings(
        "Scheduler.gcTimerStart() Scheduler.gcTimerStart() Timer:new(9, print, {tag = 't', subTag = 's'})",
        15);
    lua.eval("Scheduler.scheduler:printAllTimers()");
    EXPECT_EQ(trace.lines(),
              (std::vector<std::string>{"Timers list:", "  tag=t, subTag=s", "  tag=gc, subTag=nil"}));
    EXPECT_EQ(get("Scheduler.scheduler:getTimers('gc')[1].fireAtTick"), Value(30));
    lua.eval("Scheduler.scheduler:reset() Scheduler.gcTimerStart()");
    // The reset has emptied the list, and the start after it adds nothing because the timer still
    // counts as started.
    EXPECT_EQ(get("#Scheduler.scheduler:getTimers()"), Value(0));
}

} // namespace
} // namespace scripts
