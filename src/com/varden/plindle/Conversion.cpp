/*
 * Converts Lua values to `Value`, MessagePack bytes and back, and writes a `Value` as Lua source.
 * Reading goes through `convert`, which calls itself for tables and lets the keys decide between
 * list and map. The MessagePack functions first try `DirectWriter`, which skips the intermediate
 * `Value`; if it gives up, they restore the stack and the output and take the way through
 * `convert`, which yields the result or the error. `pushValue` rebuilds tables on the stack.
 */
#include "com/varden/plindle/Conversion.h"

#include "platform/codecs/MessagePack.h"
#include "platform/codecs/Nesting.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"

#include <fmt/core.h>
#include <lua.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace com::varden::plindle {

using platform::Error;
using platform::Value;

namespace {

// Deeper than any data, and far from the end of the C stack. A table that contains itself ends here too.
constexpr int MAX_DEPTH = 200;

// A table being walked or built holds itself, a key and a value on the stack.
constexpr int SLOTS_PER_LEVEL = 3;

// A list may have this many gaps more than it has elements.
constexpr std::size_t SPARE_GAPS = 16;

// Holds a log entry or a hand without growing.
constexpr std::size_t USUAL_TABLE_SIZE = 13;

// Also raised for tables nested too deep and for a Lua stack that cannot grow.
[[noreturn]] void throwUnsupported() {
    throw Error("Your Lua code returned an unsupported data type.");
}

// The key as a list position counted from 1. "007" is a name, not a number.
std::optional<std::size_t> positionOf(std::string_view key) {
    if (key.empty() || key.front() < '1' || key.front() > '9')
        return std::nullopt;
    std::size_t position = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), position);
    // Parsing stops at the first character that is no digit, so "12a" and "1.5" fail the end
    // check. A number too large for the type fails through the error code.
    if (error != std::errc() || end != key.data() + key.size())
        return std::nullopt;
    return position;
}

// Gives the highest position if every key is one and the gaps are few, and 0 for no pairs. Two
// pairs allow positions up to 2 * 2 + 16 = 20: keys 1 and 20 make a list of 20, keys 1 and 21 a
// map. The limit keeps one huge key from allocating a huge list.
std::optional<std::size_t> lengthAsList(const std::vector<Value::Map::Entry>& pairs) {
    std::size_t length = 0;
    for (const auto& pair : pairs) {
        const auto position = positionOf(pair.key);
        if (!position || *position > 2 * pairs.size() + SPARE_GAPS)
            return std::nullopt;
        length = std::max(length, *position);
    }
    return length;
}

Value toListOrMap(std::vector<Value::Map::Entry>&& pairs) {
    if (const auto length = lengthAsList(pairs)) {
        // All elements start as null, so the gaps stay null. The number 1 and the text "1" are
        // different keys in Lua but the same position here, where the later one wins.
        Value::List list(*length);
        for (auto& [key, value] : pairs)
            list[*positionOf(key) - 1] = std::move(value);
        return list;
    }
    Value::Map map;
    map.reserve(pairs.size());
    for (auto& [key, value] : pairs)
        map.set(std::move(key), std::move(value));
    return map;
}

Value convert(lua_State* lua, int index, int depth);

bool isNumber(lua_State* lua, int index, std::size_t number) {
    // The type is checked first because `lua_tonumber` also accepts text such as "1".
    return lua_type(lua, index) == LUA_TNUMBER && lua_tonumber(lua, index) == static_cast<double>(number);
}

// The key below the value on top of the stack, as text. Most keys are text already.
std::string keyText(lua_State* lua, int depth) {
    // `lua_tolstring` would turn a number key into text in place, which confuses the next
    // `lua_next`. Keys that are not text are therefore converted from a copy of their value.
    if (lua_type(lua, -2) != LUA_TSTRING)
        return convert(lua, -2, depth).toText();
    std::size_t length = 0;
    const char* const text = lua_tolstring(lua, -2, &length);
    return {text, length};
}

// Replaces the key and the value on the stack by the table's next; false when there are no more.
bool nextPair(lua_State* lua, int index) {
    // Popping the value leaves the key on top, from which `lua_next` continues. At the end it
    // removes the key as well, so a finished walk leaves the stack as it was.
    lua_pop(lua, 1);
    return lua_next(lua, index) != 0;
}

// The index must be absolute, since the walk pushes onto the stack.
Value convertTable(lua_State* lua, int index, int depth) {
    // The outermost table has depth 1, so 200 levels pass and the next one fails.
    if (depth > MAX_DEPTH || !lua_checkstack(lua, SLOTS_PER_LEVEL))
        throwUnsupported();

    // A plain sequence is walked from 1 upwards, and needs no keys.
    Value::List sequence;
    sequence.reserve(std::min(lua_rawlen(lua, index), USUAL_TABLE_SIZE));
    lua_pushnil(lua);
    bool more = lua_next(lua, index) != 0;
    for (; more && isNumber(lua, -2, sequence.size() + 1); more = nextPair(lua, index))
        sequence.push_back(convert(lua, -1, depth + 1));
    // An empty table ends here too, as an empty list.
    if (!more)
        return sequence;

    // The walk met a key out of sequence. In {10, 20, x = 1} it stops at x, whose key and value
    // are still on the stack; 10 and 20 become the pairs "1" and "2", and the walk goes on from x.
    std::vector<Value::Map::Entry> pairs;
    pairs.reserve(USUAL_TABLE_SIZE);
    for (Value& element : sequence)
        pairs.push_back({std::to_string(pairs.size() + 1), std::move(element)});
    for (; more; more = nextPair(lua, index))
        pairs.push_back({keyText(lua, depth + 1), convert(lua, -1, depth + 1)});
    return toListOrMap(std::move(pairs));
}

Value convert(lua_State* lua, int index, int depth) {
    switch (lua_type(lua, index)) {
    case LUA_TNIL:
        return {};
    case LUA_TBOOLEAN:
        return lua_toboolean(lua, index) != 0;
    case LUA_TNUMBER:
        return lua_tonumber(lua, index);
    case LUA_TSTRING: {
        std::size_t length = 0;
        const char* const text = lua_tolstring(lua, index, &length);
        return std::string(text, length);
    }
    case LUA_TTABLE:
        return convertTable(lua, lua_absindex(lua, index), depth);
    default:
        // Functions, userdata and threads end here.
        throwUnsupported();
    }
}

// Writes the common tables as it walks them: plain sequences, and maps whose keys are all names. It builds
// the value of any other table as `convert` does, and writes that. It gives up where `convert` or the
// writer would fail, and leaves the error to them.
class DirectWriter {
public:
    DirectWriter(lua_State* lua, platform::message_pack::Writer& out) : _lua(lua), _out(out) {}

    // The value at `depth` as `convert` counts, and nested that deep as the writer counts.
    bool write(int index, int depth, int nesting) {
        switch (lua_type(_lua, index)) {
        case LUA_TNIL:
            _out.write(Value());
            return true;
        case LUA_TBOOLEAN:
            _out.write(Value(lua_toboolean(_lua, index) != 0));
            return true;
        case LUA_TNUMBER:
            _out.writeNumber(lua_tonumber(_lua, index));
            return true;
        case LUA_TSTRING:
            _out.writeText(textAt(index));
            return true;
        case LUA_TTABLE:
            return writeTable(lua_absindex(_lua, index), depth, nesting);
        default:
            return false;
        }
    }

private:
    bool writeTable(int index, int depth, int nesting) {
        // Two limits apply: `depth` starts at 1 as in `convert`, while `nesting` counts the lists
        // and maps already open in the output.
        if (depth > MAX_DEPTH || nesting >= platform::MAX_NESTING || !lua_checkstack(_lua, SLOTS_PER_LEVEL))
            return false;
        const int top = lua_gettop(_lua);
        std::string& bytes = _out.bytes();
        const std::size_t start = bytes.size();
        // The number of elements is known only after the walk, so a byte is kept for the header.
        bytes.push_back(0);

        std::size_t size = 0;
        lua_pushnil(_lua);
        bool more = lua_next(_lua, index) != 0;
        for (; more && isNumber(_lua, -2, size + 1); more = nextPair(_lua, index), ++size)
            if (!write(-1, depth + 1, nesting + 1))
                return false;
        if (!more)
            return setSize(start, &platform::message_pack::Writer::startList, size);

        // Names after a sequence would need the numbers as keys too, so a mixed table goes to the
        // fallback below.
        if (size == 0) {
            for (; more && lua_type(_lua, -2) == LUA_TSTRING; more = nextPair(_lua, index), ++size) {
                const std::string_view key = textAt(-2);
                // A key such as "3" could make the whole table a list, which can be decided only
                // with all keys at hand.
                if (positionOf(key))
                    break;
                _out.writeText(key);
                if (!write(-1, depth + 1, nesting + 1))
                    return false;
            }
        }
        if (!more)
            return setSize(start, &platform::message_pack::Writer::startMap, size);

        // Drops the key and value of the broken-off walk, then the bytes written for this table,
        // before it is converted afresh.
        lua_settop(_lua, top);
        bytes.resize(start);
        try {
            _out.write(convert(_lua, index, depth), nesting);
        } catch (const Error&) {
            // The failure travels up to `writeValue` or `writeValues`, which discards the partial
            // output.
            return false;
        }
        return true;
    }

    std::string_view textAt(int index) {
        std::size_t length = 0;
        const char* const text = lua_tolstring(_lua, index, &length);
        return {text, length};
    }

    // Puts the size in front of the elements, where one byte was kept for it.
    bool setSize(std::size_t at, void (platform::message_pack::Writer::*start)(std::size_t),
                 std::size_t size) {
        std::string header;
        (platform::message_pack::Writer(header).*start)(size);
        // MessagePack fits a count up to 15 into one byte, which takes the place of the kept one.
        // A count of 20 needs three bytes, so the elements move back by two.
        _out.bytes().replace(at, 1, header);
        return true;
    }

    lua_State* _lua;
    platform::message_pack::Writer& _out;
};

void pushList(lua_State* lua, const Value::List& list) {
    lua_newtable(lua);
    int position = 0;
    for (const Value& element : list) {
        pushValue(lua, element);
        // A null element assigns nil, which creates no entry but still uses up its position.
        lua_rawseti(lua, -2, ++position);
    }
}

void pushMap(lua_State* lua, const Value::Map& map) {
    lua_newtable(lua);
    for (const auto& [key, value] : map) {
        // Keys go in as text, so a map's "1" becomes the string key "1" in Lua and not the number.
        lua_pushlstring(lua, key.data(), key.size());
        pushValue(lua, value);
        lua_rawset(lua, -3);
    }
}

std::string quote(std::string_view text) {
    constexpr unsigned char DELETE = 127;
    std::string literal = "\"";
    for (const char character : text) {
        // Where `char` is signed, bytes above 127 would be negative and pass for control
        // characters; as unsigned they are copied unchanged.
        const auto byte = static_cast<unsigned char>(character);
        if (character == '"' || character == '\\')
            literal += {'\\', character};
        else if (character == '\n')
            literal += "\\n";
        else if (character == '\r')
            literal += "\\r";
        else if (byte < ' ' || byte == DELETE)
            literal += fmt::format("\\{:03}", byte);
        else
            literal += character;
    }
    return literal + '"';
}

std::string numberSource(double number) {
    // Lua has no literals for these values, so they are written as divisions, in parentheses to
    // hold together within a larger expression.
    if (std::isnan(number))
        return "(0/0)";
    if (std::isinf(number))
        return number > 0 ? "(1/0)" : "(-1/0)";
    return number == 0 && std::signbit(number) ? "-0" : platform::formatNumber(number);
}

// A list of "a", null and "b" becomes {"a",nil,"b",}, where the nil keeps "b" at position 3. Lua
// allows the last comma. Map keys are bracketed and quoted, so reserved words and spaces work as
// well.
std::string tableSource(const Value& table) {
    std::string source = "{";
    for (const Value& element : table.listOrEmpty())
        source += toSource(element) + ",";
    for (const auto& [key, value] : table.mapOrEmpty())
        source += "[" + quote(key) + "]=" + toSource(value) + ",";
    return source + "}";
}

} // namespace

Value toValue(lua_State* lua, int index) {
    return convert(lua, index, 1);
}

Value::List toValues(lua_State* lua, int firstIndex) {
    Value::List values;
    // `firstIndex` counts from the bottom of the stack; one above the top gives an empty list.
    for (int index = firstIndex; index <= lua_gettop(lua); ++index)
        values.push_back(toValue(lua, index));
    return values;
}

void writeValue(lua_State* lua, int index, platform::message_pack::Writer& out) {
    index = lua_absindex(lua, index);
    const int top = lua_gettop(lua);
    // Bytes that were in the output before this call are kept when the attempt is undone.
    const std::size_t start = out.bytes().size();
    if (DirectWriter(lua, out).write(index, 1, 0))
        return;
    lua_settop(lua, top);
    out.bytes().resize(start);
    out.write(toValue(lua, index));
}

void writeValues(lua_State* lua, int firstIndex, platform::message_pack::Writer& out) {
    const int top = lua_gettop(lua);
    const std::size_t start = out.bytes().size();
    // With the top at 4, a first index of 2 gives three values; a first index of 5 gives 0.
    out.startList(static_cast<std::size_t>(std::max(top - firstIndex + 1, 0)));
    for (int index = firstIndex; index <= top; ++index) {
        // Nesting starts at 1 because the values lie inside the list just begun. One failure
        // undoes the values already written too, and all are converted again.
        if (!DirectWriter(lua, out).write(index, 1, 1)) {
            lua_settop(lua, top);
            out.bytes().resize(start);
            out.write(toValues(lua, firstIndex));
            return;
        }
    }
}

void pushValue(lua_State* lua, const Value& value) {
    // Runs again for each nested value, so every level secures room for its table, key and value
    // before pushing.
    if (!lua_checkstack(lua, SLOTS_PER_LEVEL))
        throw Error("Too many values for the Lua stack.");
    if (value.isBoolean())
        lua_pushboolean(lua, value.asBoolean());
    else if (value.isNumber())
        lua_pushnumber(lua, value.asNumber());
    else if (value.isText())
        lua_pushlstring(lua, value.asText().data(), value.asText().size());
    else if (value.isList())
        pushList(lua, value.asList());
    else if (value.isMap())
        pushMap(lua, value.asMap());
    else
        lua_pushnil(lua);
}

std::string toSource(const Value& value) {
    if (value.isNull())
        return "nil";
    if (value.isBoolean())
        return value.toText();
    if (value.isNumber())
        return numberSource(value.asNumber());
    // What is left is a list or a map.
    return value.isText() ? quote(value.asText()) : tableSource(value);
}

} // namespace com::varden::plindle
