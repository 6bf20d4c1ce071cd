#pragma once

#include "platform/runtime/Value.h"

#include <optional>
#include <string>
#include <string_view>

// The older MessagePack format, in which text and bytes alike travel as "raw": there are no str 8, bin
// or ext forms. Whole numbers of the signed 32-bit range are written as integers, all others as float 64.
namespace platform::message_pack {

// Throws an Error for a value that nests deeper than MAX_NESTING.
std::string encode(const Value& value);

// Writes a value in parts, for a caller that puts together one message from pieces that it encoded before.
// What it writes is what `encode` gives for the whole.
class Writer {
public:
    // Appends to the bytes, which may hold something already.
    explicit Writer(std::string& bytes) : _bytes(bytes) {}

    void write(const Value& value) { write(value, 0); }
    // As an element that lies that deep inside lists or maps written around it, which count towards
    // MAX_NESTING.
    void write(const Value& value, int depth);
    void writeNumber(double number);
    void writeText(std::string_view text);
    // The size of a list or a map, whose elements, or keys and members, follow.
    void startList(std::size_t size);
    void startMap(std::size_t size);
    // Bytes that are encoded already.
    void append(std::string_view encoded) { _bytes.append(encoded); }

    std::string& bytes() { return _bytes; }

private:
    std::string& _bytes;
};

// Walks over encoded values without building them, for a caller that reads a few fields and passes on the
// rest as it is. A read takes the value at the position if it is of that kind, and otherwise leaves the
// position where it was. Throws an Error for bytes that end in the middle of a value.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : _bytes(bytes) {}

    // Where the next value begins.
    std::size_t position() const { return _position; }

    // The number of elements, or of pairs of a key and a member, that follow.
    std::optional<std::size_t> readList();
    std::optional<std::size_t> readMap();
    // The bytes of a text as they are.
    std::optional<std::string_view> readText();
    std::optional<double> readNumber();
    // One value with whatever it holds.
    void skip();

private:
    std::string_view _bytes;
    std::size_t _position = 0;
};

// Reads the first value and ignores whatever follows it. 64-bit integers are read as NaN, and map keys
// are turned into text. Throws an Error for bytes that do not begin with one whole value.
Value decode(std::string_view bytes);

// The same, but it also throws beyond that many values, counting keys and whatever is nested. A value may
// take one byte to send and a hundred to hold, so a limit on the bytes says little about the work.
Value decodeAtMost(std::size_t maxValues, std::string_view bytes);

} // namespace platform::message_pack
