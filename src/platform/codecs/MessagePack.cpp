#include "platform/codecs/MessagePack.h"

#include "platform/codecs/BigEndian.h"
#include "platform/codecs/Encoding.h"
#include "platform/codecs/Nesting.h"
#include "platform/runtime/Error.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

namespace platform::message_pack {
namespace {

enum Marker : std::uint8_t {
    LAST_POSITIVE_FIXNUM = 0x7F,
    FIX_MAP = 0x80,
    FIX_ARRAY = 0x90,
    FIX_RAW = 0xA0,
    NIL = 0xC0,
    BOOLEAN_FALSE = 0xC2,
    BOOLEAN_TRUE = 0xC3,
    FLOAT_32 = 0xCA,
    FLOAT_64 = 0xCB,
    UINT_8 = 0xCC,
    UINT_16 = 0xCD,
    UINT_32 = 0xCE,
    UINT_64 = 0xCF,
    INT_8 = 0xD0,
    INT_16 = 0xD1,
    INT_32 = 0xD2,
    INT_64 = 0xD3,
    RAW_16 = 0xDA,
    RAW_32 = 0xDB,
    ARRAY_16 = 0xDC,
    ARRAY_32 = 0xDD,
    MAP_16 = 0xDE,
    MAP_32 = 0xDF,
    FIRST_NEGATIVE_FIXNUM = 0xE0,
};

constexpr int SMALLEST_FIXNUM = -32;

// In bytes. Turning a list or a map into a key copies its content once for every level that it nests.
constexpr std::size_t MAX_COMPOUND_KEY_SIZE = 256;

// The three ways of announcing the size of one kind of value: within the marker, in 2 bytes, in 4.
struct SizedForms {
    Marker fixed;
    std::size_t fixedLimit;
    Marker medium;
    Marker large;

    bool has(std::uint8_t marker) const {
        return (marker >= fixed && marker < fixed + fixedLimit) || marker == medium || marker == large;
    }
};

constexpr SizedForms RAW{FIX_RAW, 32, RAW_16, RAW_32};
constexpr SizedForms ARRAY{FIX_ARRAY, 16, ARRAY_16, ARRAY_32};
constexpr SizedForms MAP{FIX_MAP, 16, MAP_16, MAP_32};

void put(std::string& bytes, std::uint8_t marker, std::int64_t number = 0, std::size_t size = 0) {
    bytes.push_back(static_cast<char>(marker));
    appendBigEndian(bytes, static_cast<std::uint64_t>(number), size);
}

void writeInteger(std::string& bytes, std::int32_t number) {
    if (number > UINT16_MAX)
        put(bytes, UINT_32, number, 4);
    else if (number > UINT8_MAX)
        put(bytes, UINT_16, number, 2);
    else if (number > LAST_POSITIVE_FIXNUM)
        put(bytes, UINT_8, number, 1);
    else if (number >= SMALLEST_FIXNUM)
        put(bytes, static_cast<std::uint8_t>(number));
    else if (number >= INT8_MIN)
        put(bytes, INT_8, number, 1);
    else if (number >= INT16_MIN)
        put(bytes, INT_16, number, 2);
    else
        put(bytes, INT_32, number, 4);
}

void writeSize(std::string& bytes, const SizedForms& forms, std::size_t size) {
    if (size < forms.fixedLimit)
        put(bytes, static_cast<std::uint8_t>(forms.fixed + size));
    else if (size <= UINT16_MAX)
        put(bytes, forms.medium, static_cast<std::int64_t>(size), 2);
    else
        put(bytes, forms.large, static_cast<std::int64_t>(size), 4);
}

double readNumber(BigEndianReader& input, std::uint8_t marker) {
    if (marker <= LAST_POSITIVE_FIXNUM || marker >= FIRST_NEGATIVE_FIXNUM)
        return static_cast<std::int8_t>(marker);
    switch (marker) {
    case FLOAT_32:
        return input.readFloat();
    case FLOAT_64:
        return input.readDouble();
    case UINT_8:
        return input.read<std::uint8_t>();
    case UINT_16:
        return input.read<std::uint16_t>();
    case UINT_32:
        return input.read<std::uint32_t>();
    case INT_8:
        return input.read<std::int8_t>();
    case INT_16:
        return input.read<std::int16_t>();
    case INT_32:
        return input.read<std::int32_t>();
    case UINT_64:
    case INT_64:
        input.read<std::uint64_t>();
        return std::numeric_limits<double>::quiet_NaN();
    default:
        throw Error(fmt::format("No MessagePack value begins with {:#04x}.", marker));
    }
}

bool isNumber(std::uint8_t marker) {
    return marker <= LAST_POSITIVE_FIXNUM || marker >= FIRST_NEGATIVE_FIXNUM ||
           (marker >= FLOAT_32 && marker <= INT_64);
}

// Each element takes a byte at least, so a size that the bytes cannot hold is refused before it is used.
std::size_t readSize(BigEndianReader& input, const SizedForms& forms, std::uint8_t marker) {
    const std::size_t size = marker == forms.large    ? input.read<std::uint32_t>()
                             : marker == forms.medium ? input.read<std::uint16_t>()
                                                      : static_cast<std::uint32_t>(marker - forms.fixed);
    input.require(size);
    return size;
}

class Reader {
public:
    Reader(std::string_view bytes, std::size_t maxValues) : _input(bytes), _valuesLeft(maxValues) {}

    Value read(int depth) {
        if (_valuesLeft-- == 0)
            throw Error("Too many MessagePack values.");
        const auto marker = _input.read<std::uint8_t>();
        if (RAW.has(marker))
            return encoding::toValidUtf8(_input.readBytes(readSize(_input, RAW, marker)));
        if (ARRAY.has(marker))
            return readList(readSize(_input, ARRAY, marker), nestedIn(depth));
        if (MAP.has(marker))
            return readMap(readSize(_input, MAP, marker), nestedIn(depth));
        if (marker == NIL)
            return {};
        if (marker == BOOLEAN_FALSE || marker == BOOLEAN_TRUE)
            return marker == BOOLEAN_TRUE;
        return readNumber(_input, marker);
    }

private:
    // Nothing is reserved: lists inside each other could each claim all the bytes that are left.
    Value::List readList(std::size_t count, int depth) {
        Value::List list;
        while (count-- > 0)
            list.push_back(read(depth));
        return list;
    }

    Value::Map readMap(std::size_t count, int depth) {
        Value::Map map;
        while (count-- > 0) {
            std::string key = readKey(depth);
            map.set(std::move(key), read(depth));
        }
        return map;
    }

    std::string readKey(int depth) {
        const std::size_t bytesBefore = _input.bytesLeft();
        const Value key = read(depth);
        if (key.isNull())
            throw Error("A MessagePack map has nil as a key.");
        if (!key.isText() && bytesBefore - _input.bytesLeft() > MAX_COMPOUND_KEY_SIZE)
            throw Error("A MessagePack map has a large list or map as a key.");
        return key.toText();
    }

    BigEndianReader _input;
    std::size_t _valuesLeft;
};

// Reads one value of a kind at the position of a cursor, which moves on only if the value is of that kind.
template <class Read>
auto readAt(std::string_view bytes, std::size_t& position, Read read) {
    BigEndianReader input(bytes.substr(position));
    auto value = read(input, input.read<std::uint8_t>());
    if (value)
        position = bytes.size() - input.bytesLeft();
    return value;
}

std::optional<std::size_t> readSizeOf(const SizedForms& forms, std::string_view bytes,
                                      std::size_t& position) {
    return readAt(
        bytes, position,
        [&](BigEndianReader& input, std::uint8_t marker) -> std::optional<std::size_t> {
            if (!forms.has(marker))
                return std::nullopt;
            return readSize(input, forms, marker);
        });
}

} // namespace

std::optional<std::size_t> Cursor::readList() {
    return readSizeOf(ARRAY, _bytes, _position);
}

std::optional<std::size_t> Cursor::readMap() {
    return readSizeOf(MAP, _bytes, _position);
}

std::optional<std::string_view> Cursor::readText() {
    return readAt(
        _bytes, _position,
        [](BigEndianReader& input, std::uint8_t marker) -> std::optional<std::string_view> {
            if (!RAW.has(marker))
                return std::nullopt;
            return input.readBytes(readSize(input, RAW, marker));
        });
}

std::optional<double> Cursor::readNumber() {
    return readAt(
        _bytes, _position,
        [](BigEndianReader& input, std::uint8_t marker) -> std::optional<double> {
            if (!isNumber(marker))
                return std::nullopt;
            return message_pack::readNumber(input, marker);
        });
}

// Without recursion: it counts the values that are still to come.
void Cursor::skip() {
    BigEndianReader input(_bytes.substr(_position));
    for (std::size_t pending = 1; pending > 0; --pending) {
        const auto marker = input.read<std::uint8_t>();
        if (RAW.has(marker))
            input.readBytes(readSize(input, RAW, marker));
        else if (ARRAY.has(marker))
            pending += readSize(input, ARRAY, marker);
        else if (MAP.has(marker))
            pending += 2 * readSize(input, MAP, marker);
        else if (marker != NIL && marker != BOOLEAN_FALSE && marker != BOOLEAN_TRUE)
            message_pack::readNumber(input, marker);
        input.require(pending - 1);
    }
    _position = _bytes.size() - input.bytesLeft();
}

void Writer::write(const Value& value, int depth) {
    if (value.isNull()) {
        put(_bytes, NIL);
    } else if (value.isBoolean()) {
        put(_bytes, value.asBoolean() ? BOOLEAN_TRUE : BOOLEAN_FALSE);
    } else if (value.isNumber()) {
        writeNumber(value.asNumber());
    } else if (value.isText()) {
        writeText(value.asText());
    } else if (value.isList()) {
        const int inner = nestedIn(depth);
        startList(value.asList().size());
        for (const Value& element : value.asList())
            write(element, inner);
    } else {
        const int inner = nestedIn(depth);
        startMap(value.asMap().size());
        for (const auto& [key, member] : value.asMap()) {
            writeText(key);
            write(member, inner);
        }
    }
}

void Writer::writeNumber(double number) {
    if (number >= INT32_MIN && number <= INT32_MAX && number == std::trunc(number))
        return writeInteger(_bytes, static_cast<std::int32_t>(number));
    put(_bytes, FLOAT_64);
    appendDouble(_bytes, number);
}

void Writer::writeText(std::string_view text) {
    writeSize(_bytes, RAW, text.size());
    _bytes.append(text);
}

void Writer::startList(std::size_t size) {
    writeSize(_bytes, ARRAY, size);
}

void Writer::startMap(std::size_t size) {
    writeSize(_bytes, MAP, size);
}

std::string encode(const Value& value) {
    std::string bytes;
    Writer(bytes).write(value);
    return bytes;
}

Value decode(std::string_view bytes) {
    return decodeAtMost(SIZE_MAX, bytes);
}

Value decodeAtMost(std::size_t maxValues, std::string_view bytes) {
    return Reader(bytes, maxValues).read(0);
}

} // namespace platform::message_pack
