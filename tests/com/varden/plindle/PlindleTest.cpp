/*
 * Checks the bridge between host values and Lua: literals written for scripts, results converted
 * back, calls both ways and errors turned into exceptions. Each test gets a fresh Lua state next
 * to a test loop, runs small scripts in it and compares values or messages. Further tests pin down
 * what a state shares with others, what scripts can reach, and where their output, time and random
 * numbers come from.
 */
#include "com/varden/plindle/Plindle.h"

#include "platform/codecs/MessagePack.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Random.h"
#include "support/Expect.h"
#include "support/TempDirectory.h"
#include "support/TestLoop.h"
#include "support/TraceLog.h"

#include <cmath>
#include <limits>

namespace com::varden::plindle {
namespace {

using platform::Value;
using support::errorOf;
using List = Value::List;
using Map = Value::Map;

class PlindleTest : public testing::Test {
protected:
    // Writes the value as a Lua literal and lets Lua read it, so that both directions of the
    // conversion are covered.
    Value roundTrip(const Value& value) { return lua.eval("return " + Plindle::toLuaString(value)); }

    // Declared before the state, so it is built first and destroyed last.
    support::TestLoop loop;
    Plindle lua;
};

TEST_F(PlindleTest, ConvertsResults) {
    // No result gives null, one gives itself and several give a list. A table becomes a list if
    // its keys are whole numbers from 1, even written as strings, and small gaps become null: keys
    // 1 and '3' give a, null, c. Other keys, such as 0, 1.5 or '001', turn the whole table into a
    // map with string keys, and so does a huge gap like the one up to 2000000000. A table used
    // twice is simply written twice.
    const std::pair<const char*, Value> cases[] = {
        {"local unused = 1", nullptr},
        {"return 5", 5},
        {"return nil, 5", List{nullptr, 5}},
        {"return 'a\\0b', false", List{std::string("a\0b", 3), false}},
        {"return {}", List{}},
        {"return {10, 20}", List{10, 20}},
        {"return {[1] = 'a', ['3'] = 'c'}", List{"a", nullptr, "c"}},
        {"return {a = {true}}", Map{{"a", List{true}}}},
        {"return {'x', key = 2}", Map{{"1", "x"}, {"key", 2}}},
        {"return {[0] = 'a', 'b'}", Map{{"0", "a"}, {"1", "b"}}},
        {"return {[-1] = 'a'}", Map{{"-1", "a"}}},
        {"return {[1.5] = 'a'}", Map{{"1.5", "a"}}},
        {"return {'a', [2000000000] = 'b'}", Map{{"1", "a"}, {"2000000000", "b"}}},
        {"return {['001'] = 'a'}", Map{{"001", "a"}}},
        {"return {[''] = 'a'}", Map{{"", "a"}}},
        {"local shared = {1} return {shared, shared}", List{Value(List{1}), Value(List{1})}},
    };
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(lua.eval(code), expected) << code;
}

TEST_F(PlindleTest, ReportsFailuresAndStaysUsable) {
    const std::string unsupported = "Your Lua code returned an unsupported data type.";
    // The second case starts like a precompiled chunk, which is refused in the same way as bad
    // syntax. In the last one the table contains itself, which has no finite value.
    const std::pair<const char*, std::string> cases[] = {
        {"return (", "Unable to read code (possible syntax errors)."},
        {"\x1bLua", "Unable to read code (possible syntax errors)."},
        {"error('boom', 0)", "Failed to run code: boom"},
        {"error(setmetatable({}, {__tostring = function() return 'odd' end}))", "Failed to run code: odd"},
        {"error()", "Failed to run code: nil"},
        {"return 1, print", unsupported},
        {"return {{[print] = 1}}", unsupported},
        {"local t = {} t.a, t.b = t, t return t", unsupported},
    };
    for (const auto& [code, message] : cases) {
        EXPECT_EQ(errorOf([&, &code = code] { lua.eval(code); }), message) << code;
        // A failure must leave nothing behind in the state that upsets the next run.
        EXPECT_EQ(lua.eval("return 5"), Value(5));
    }
}

TEST_F(PlindleTest, WritesLiterals) {
    // The tab is written with three digits because a digit follows it: a shorter \9 before the 1
    // would be read as \91. Bytes above 127 stay as they are.
    EXPECT_EQ(Plindle::toLuaString("a\"\\\n\r\t1\x7f\xc3"), "\"a\\\"\\\\\\n\\r\\0091\\127\xc3\"");
    EXPECT_EQ(Plindle::toLuaString(List{"qs", 2, nullptr, true}), "{\"qs\",2,nil,true,}");
    EXPECT_EQ(Plindle::toLuaString(Map{{"k", List{}}}), "{[\"k\"]={},}");
}

TEST_F(PlindleTest, LiteralsReadBackUnchangedAndRunNothing) {
    std::string everyByte;
    // Each byte is followed by a digit, so that an escape written too short would swallow it and
    // change the text.
    for (int byte = 0; byte < 256; ++byte)
        everyByte += {static_cast<char>(byte), '1'};
    constexpr double INFINITE = std::numeric_limits<double>::infinity();
    // The strings try to close their literal and set a global, which the last line of the test
    // shows to be still nil. The numbers sit at the edges: one past the 32-bit integers, the
    // smallest double and both infinities.
    const List values{everyByte,
                      "\") hacked = true --",
                      "]] hacked = true --[[\\",
                      Map{{"\"]=1,[\"", "x"}},
                      0.1 + 0.2,
                      2147483648.0,
                      -1e300,
                      5e-324,
                      INFINITE,
                      -INFINITE};
    for (const Value& value : values)
        EXPECT_EQ(roundTrip(value), value);
    // NaN isn't equal to itself and -0.0 is equal to 0.0, so neither can be checked by comparing
    // values.
    EXPECT_TRUE(std::isnan(roundTrip(std::nan("")).asNumber()));
    EXPECT_TRUE(std::signbit(roundTrip(-0.0).asNumber()));
    EXPECT_EQ(lua.eval("return hacked"), Value());
}

TEST_F(PlindleTest, CallsInBothDirections) {
    lua.setFunction(
        "count", [](const List& arguments) { return Value(arguments.size()); });
    lua.setFunction("fail", [](const List&) -> Value { throw platform::Error("100% wrong"); });
    lua.eval("box = {size = 2} function box:grow(by, t) return self.size + by, t.names[2] end");

    // The table is passed as self: 2 + 3 gives 5, and names[2] is b, since Lua counts from 1. Two
    // results arrive as a list.
    EXPECT_EQ(lua.call("box", "grow", {3, Map{{"names", List{"a", "b"}}}}), Value(List{5, "b"}));
    // Nulls count as arguments, even at the end of the list.
    EXPECT_EQ(lua.call("count", {nullptr, 1, nullptr}), Value(3));
    // The percent sign must come through as text and not be taken for a format directive.
    EXPECT_EQ(errorOf([&] { lua.call("fail", {}); }), "Failed to run code: 100% wrong");
    EXPECT_THROW(lua.call("nothing", "grow", {}), platform::Error);
    EXPECT_THROW(lua.call("box", "shrink", {}), platform::Error);
}

// Results are written as MessagePack while the tables are walked; what comes out must be the bytes of the
// value that a call gives, or the same error.
TEST_F(PlindleTest, EncodedResultsAreTheBytesOfTheResults) {
    // nest gives the stated number of tables inside each other, the innermost being the one passed
    // in, if any: nest(3) is {{{}}}. keys builds a map and elements a list in which every seventh
    // entry is true.
    lua.eval("probe = {} function nest(depth, inner) local t = inner or {} "
             "for _ = 2, depth do t = {t} end return t end "
             "function keys(count) local t = {} for i = 1, count do t['k' .. i] = i end return t end "
             "function elements(count) local t = {} for i = 1, count do t[i] = i % 7 == 0 or 'e' end return "
             "t end");
    // The cases sit where the two ways could part. Lists with gaps, number-like keys and late
    // string keys decide between list and map only while the table is walked. Sizes of 15 and 16,
    // 31 and 32, or 65535 and 65536 lie on both sides of a change in the MessagePack header, as do
    // the integers. The nested ones probe depth, and the cycles and functions probe errors,
    // including those found after part of the result has been written.
    const char* const cases[] = {
        "",
        "return nil",
        "return 5",
        "return nil, 5, 'x'",
        "return {}",
        "return {{}, {a = {}}}",
        "return {a = {1, 2, {b = 'c', d = {false}}}, e = {x = {y = {}}}}",
        "return {[1] = 'a', [3] = 'c'}",
        "local t = {1, 2, 3} t[2] = nil return t",
        "return {[1] = 1, [100] = 2}",
        "return {['1'] = 'a', ['2'] = 'b'}",
        "return {['01'] = 'a', ['1'] = 'b'}",
        "return {'x', ['2'] = 'y'}",
        "return {'x', key = 2}",
        "return {key = 2, [2] = 'y'}",
        "return {[0] = 'a', 'b'}",
        "return {[true] = 1, [1.5] = 2, [-3] = 3, [{1, 2}] = 4}",
        "return {[true] = 1, ['true'] = 2}",
        "return {a = {[1] = 'x', [3] = 'y'}, b = {'z', c = 1}}",
        "return true, false, {true, false}",
        "return 0.5, -1.5, 1e300, 1/0, -1/0, 0/0, 0/-1",
        "return 2147483647, 2147483648, -2147483648, -2147483649, 255, 256, 65535, 65536, -32, -33, -129",
        "return string.rep('a', 31), string.rep('b', 32), string.rep('c', 65535), string.rep('d', 65536)",
        "return {[string.rep('k', 40)] = string.rep('v', 70000)}",
        "return keys(15), keys(16), keys(65535), keys(65536)",
        "return elements(15), elements(16), elements(65535), elements(65536)",
        "return nest(64)",
        "return nest(65)",
        "return 1, nest(63)",
        "return 1, nest(64)",
        "return nest(201)",
        "return nest(63, {[2] = {}})",
        "return nest(64, {[2] = {}})",
        "return nest(70, {print})",
        "local t = {} t[1] = t return t",
        "local t = {} t.a = t return t",
        "return print",
        "return {a = print}",
        "return {1, {2, print}}",
        "return {[print] = 1}",
        "return 1, print",
        "error('boom', 0)",
    };
    for (const char* const code : cases) {
        // The code becomes the body of one function, so both calls below run exactly the same
        // thing.
        lua.eval(std::string("function probe.give() ") + code + " end");
        std::string expected;
        // If the call throws, the assignment doesn't happen and expected stays empty. The same
        // goes for encoded below, so failed cases compare two empty strings and an equal message.
        const std::string error =
            errorOf([&] { expected = platform::message_pack::encode(lua.call("probe", "give", {})); });
        std::string encoded;
        EXPECT_EQ(errorOf([&] { encoded = lua.callEncoded("probe", "give", {}); }), error) << code;
        EXPECT_TRUE(encoded == expected) << code;
    }
}

TEST_F(PlindleTest, OnlyAnEvaluationCollectsEverything) {
    // Stopping the collector and holding the table by a weak reference alone makes the collection
    // visible: the entry disappears when something runs a full one. A call must not, an evaluation
    // must.
    lua.eval("collectgarbage('stop') weak = setmetatable({}, {__mode = 'v'})"
             "function drop() weak[1] = {} end function kept() return weak[1] ~= nil end");
    lua.call("drop", {});
    EXPECT_EQ(lua.call("kept", {}), Value(true));
    lua.eval("");
    EXPECT_EQ(lua.call("kept", {}), Value(false));
}

TEST_F(PlindleTest, StatesShareTheRuntimeAndTheFilesAndNothingElse) {
    // The runtime is set up once for the whole process, before this test, so a second attempt is
    // an error.
    EXPECT_EQ(errorOf(Plindle::initialize), "Plindle is already initialized.");
    Plindle::addFile("counter.lua", "count = (count or 0) + 1 return 'loaded'");
    Plindle other;
    // The file runs at the first require and its result is kept, so the count stays at 1.
    EXPECT_EQ(lua.eval("require 'counter' return require 'counter', count"), Value(List{"loaded", 1}));
    // count is read before the file runs in this state, so it is still nil: the other state's
    // global hasn't leaked. The parentheses keep just the first value of require.
    EXPECT_EQ(other.eval("return count, (require 'counter')"), Value(List{nullptr, "loaded"}));

    other.dispose();
    EXPECT_THROW(other.eval(""), platform::Error);
}

TEST_F(PlindleTest, RequiresNothingFromDisk) {
    const support::TempDirectory directory;
    // The file really exists and package.path points to it, so a search on disk would find it.
    directory.write("planted.lua", "return 1");
    lua.eval("package.path = " + Plindle::toLuaString(directory.path("?.lua")));
    EXPECT_NE(errorOf([&] { lua.eval("require 'planted'"); }).find("module 'planted' not found"),
              std::string::npos);
}

TEST_F(PlindleTest, WhatIsPrintedIsTheTrace) {
    const support::TraceLog trace;
    lua.eval(R"(print("word") print("two\n") print(1, nil) print("out\r"))");
    // One print makes one entry, with tabs between its values. A newline at the end of the text is
    // kept, while the carriage return is dropped.
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"word", "two\n", "1\tnil", "out"}));
}

// The scripts compute; they reach nothing outside the state, and run no code but what the host gives.
TEST_F(PlindleTest, OffersOnlyWhatTheScriptsUse) {
    // The tables under package.loaded are included because a library removed from the globals
    // alone could still be fetched through them.
    for (const char* const absent :
         {"io", "debug", "coroutine", "bit32", "os.execute", "os.getenv", "os.remove", "os.exit", "load",
          "loadstring", "dofile", "loadfile", "package.loadlib", "package.searchpath", "package.loaded.io",
          "package.loaded.os.execute"})
        EXPECT_EQ(lua.eval(std::string("return ") + absent + " == nil"), Value(true)) << absent;
    for (const char* const library : {"io", "debug", "os.execute"})
        EXPECT_THROW(lua.eval(std::string("require '") + library + "'"), platform::Error) << library;
    EXPECT_EQ(lua.eval("return ('%d'):format(table.unpack({math.max(1, 2)})), type(os.time()), "
                       "type(os.clock()), type(require), type(collectgarbage)"),
              Value(List{"2", "number", "number", "function", "function"}));
}

TEST_F(PlindleTest, AnErrorInAScriptIsTracedWithWhereItHappened) {
    // The two functions stand on separate lines, so the trace can be checked for the right line in
    // each frame.
    Plindle::addFile("faulty.lua", "local function explode() error('boom') end\n"
                                   "function light() explode() end");
    const support::TraceLog trace;
    // The exception carries the short message. The stack goes to the trace, as a single entry.
    EXPECT_EQ(errorOf([&] { lua.eval("require 'faulty' light()"); }),
              "Failed to run code: faulty.lua:1: boom");
    ASSERT_EQ(trace.lines().size(), 1u);
    for (const char* const part :
         {"faulty.lua:1: boom", "stack traceback:", "faulty.lua:1: in function 'explode'",
          "faulty.lua:2: in function 'light'", "command:1: in main chunk"})
        EXPECT_NE(trace.lines()[0].find(part), std::string::npos) << part << " in " << trace.lines()[0];
}

TEST_F(PlindleTest, TimeFollowsTheClock) {
    // 61.9 seconds count as 61, as os.time gives whole seconds.
    loop.advance(61'900);
    EXPECT_EQ(lua.eval("return os.time()"), Value(support::ManualClock::START_EPOCH_SECONDS + 61));
}

TEST_F(PlindleTest, EachStateHasItsOwnChance) {
    const char* const draw = "math.randomseed(7) return math.random(), math.random(1e9)";
    platform::Random::shared().seed(1);
    Plindle first;
    Plindle second;
    // Seeding again before the third state gives it the same start as the first. The first two are
    // made one after the other from one seed and must differ, although their scripts ask for the
    // same seed of 7.
    platform::Random::shared().seed(1);
    Plindle repeated;
    EXPECT_NE(first.eval(draw), second.eval(draw));
    // The first state draws for the second time here and must still match, so math.randomseed
    // starts its own sequence again.
    EXPECT_EQ(first.eval(draw), repeated.eval(draw));
}

TEST_F(PlindleTest, AGivenRandomSourceIgnoresSeedsAndSpansTheWholeInterval) {
    // The lambda reads this variable at every draw, so changing it steers the state that already
    // exists.
    double fraction = 0;
    Plindle given({.random = [&] { return fraction; }});
    const char* const draw = "math.randomseed(7) return math.random(6), math.random(-2, 2)";
    EXPECT_EQ(given.eval(draw), Value(List{1, -2}));
    fraction = 0.999;
    // With 0.999, 6 * 0.999 is 5.994, cut to 5 and counted from 1, which gives 6. For -2 to 2
    // there are five values: 4.995 is cut to 4, and -2 + 4 is 2.
    EXPECT_EQ(given.eval(draw), Value(List{6, 2}));
    EXPECT_THROW(given.eval("math.random(0)"), platform::Error);
}

} // namespace
} // namespace com::varden::plindle
