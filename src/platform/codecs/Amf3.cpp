/*
 * Converts Value trees to AMF 3 bytes and back, both by recursion with a depth that lists and maps
 * pass through nestedIn(). The writer puts a marker before each value and never writes references.
 * The reader chooses by the marker and fills tables of strings, objects and traits in the order in
 * which they appear, since references are indexes into them. An object's entry is its position in
 * the input, and following a reference reads from there again, charged to the same allowance.
 */
#include "platform/codecs/Amf3.h"

#include "platform/codecs/BigEndian.h"
#include "platform/codecs/Nesting.h"
#include "platform/runtime/Error.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>
#include <vector>

namespace platform::amf3 {
namespace {

// The byte in front of a value that tells its type. readReferable() relies on the order:
// XML_DOCUMENT to BYTE_ARRAY are the types that can be referenced.
enum Marker : std::uint8_t {
    UNDEFINED = 0x00,
    NULL_VALUE = 0x01,
    BOOLEAN_FALSE = 0x02,
    BOOLEAN_TRUE = 0x03,
    INTEGER = 0x04,
    DOUBLE = 0x05,
    STRING = 0x06,
    XML_DOCUMENT = 0x07,
    DATE = 0x08,
    ARRAY = 0x09,
    OBJECT = 0x0A,
    XML = 0x0B,
    BYTE_ARRAY = 0x0C,
};

// Integers, sizes and references are 29 bits in one to four bytes. The first three bytes carry 7 bits
// and a flag that another follows; the fourth carries 8.
constexpr std::int32_t U29_RANGE = 1 << 29;
constexpr std::uint8_t MORE_FOLLOWS = 0x80;
constexpr std::uint8_t SEVEN_BITS = 0x7F;

// The low bits of the header of a string, an array or an object. A bit that is clear for "inline" means
// that the bits above it number something that was read before.
constexpr std::uint32_t INLINE = 1;
// Has a meaning only when INLINE is set: clear, the bits above it number earlier traits.
constexpr std::uint32_t INLINE_TRAITS = 2;
constexpr std::uint32_t EXTERNALIZABLE = 4;
// Named members follow the sealed ones, up to an empty name.
constexpr std::uint32_t DYNAMIC = 8;

// A reference of two bytes is read as a whole copy, so a small input could stand for a huge value. What
// is read may weigh this much, counting text by its length and each value as a few bytes.
constexpr std::size_t BASE_ALLOWANCE = 1 << 20;
// An input of 1000 bytes may expand to a weight of 1048576 + 64000 = 1112576.
constexpr std::size_t ALLOWANCE_PER_BYTE = 64;
constexpr std::size_t VALUE_WEIGHT = 16;

// Writes everything inline: references are optional, and the files are small.
class Writer {
public:
    std::string takeBytes() { return std::move(_bytes); }

    void write(const Value& value, int depth) {
        if (value.isNull()) {
            put(NULL_VALUE);
        } else if (value.isBoolean()) {
            put(value.asBoolean() ? BOOLEAN_TRUE : BOOLEAN_FALSE);
        } else if (value.isNumber()) {
            writeNumber(value.asNumber());
        } else if (value.isText()) {
            put(STRING);
            writeString(value.asText());
        } else if (value.isList()) {
            writeList(value.asList(), nestedIn(depth));
        } else {
            writeMap(value.asMap(), nestedIn(depth));
        }
    }

private:
    void put(std::uint32_t byte) { _bytes.push_back(static_cast<char>(byte)); }

    // 200 does not fit 7 bits and becomes 0x81 0x48: the upper bits, 1, with the flag, then the
    // lower seven, 72.
    void writeU29(std::uint32_t number) {
        const bool takesFourBytes = number >= 1 << 21;
        // What remains for the bytes before the last one, which holds 8 bits in the long form and
        // 7 otherwise.
        const std::uint32_t leading = number >> (takesFourBytes ? 8 : 7);
        // The long form needs all three leading bytes even when the first is zero, as the reader
        // finds the fourth by counting: 1 << 21 becomes 0x80 0xC0 0x80 0x00. put() cuts off the
        // higher bits, and the flag covers the eighth.
        for (int shift = 14; shift >= 0; shift -= 7)
            if (leading >> shift != 0 || takesFourBytes)
                put(leading >> shift | MORE_FOLLOWS);
        put(takesFourBytes ? number : number & SEVEN_BITS);
    }

    // The flag takes the lowest bit, which leaves 28 for the size: 3 is written as 7.
    void writeSize(std::size_t size) {
        if (size >= U29_RANGE / 2)
            throw Error("A value is too large for AMF 3.");
        writeU29(static_cast<std::uint32_t>(size) << 1 | INLINE);
    }

    void writeNumber(double number) {
        // NaN fails these comparisons and so is written as a double, like fractions and numbers
        // outside 28 bits and a sign.
        if (number >= -U29_RANGE / 2.0 && number < U29_RANGE / 2.0 && number == std::trunc(number)) {
            put(INTEGER);
            // Keeps the low 29 bits of the two's complement: -1 becomes 0x1FFFFFFF, which
            // readInteger() turns back.
            writeU29(static_cast<std::uint32_t>(static_cast<std::int32_t>(number) & (U29_RANGE - 1)));
        } else {
            put(DOUBLE);
            appendDouble(_bytes, number);
        }
    }

    void writeString(std::string_view text) {
        writeSize(text.size());
        _bytes.append(text);
    }

    void writeList(const Value::List& list, int depth) {
        put(ARRAY);
        writeSize(list.size());
        writeString(""); // No named members.
        for (const Value& element : list)
            write(element, depth);
    }

    void writeMap(const Value::Map& map, int depth) {
        put(OBJECT);
        // The bits above the flags count the sealed names; here they are zero, so every member is
        // written with its name.
        writeU29(INLINE | INLINE_TRAITS | DYNAMIC);
        writeString(""); // No class name.
        for (const auto& [key, member] : map) {
            // An empty name ends the members, so such a key would cut the map short.
            if (key.empty())
                throw Error("AMF 3 cannot hold an empty key.");
            writeString(key);
            write(member, depth);
        }
        writeString("");
    }

    std::string _bytes;
};

// A referenced object is read again from where it stands, so nothing is copied for the many objects that
// are never referenced, and a cycle simply runs into the nesting limit.
class Reader {
public:
    explicit Reader(std::string_view bytes)
        : _input(bytes), _allowance(BASE_ALLOWANCE + ALLOWANCE_PER_BYTE * bytes.size()) {}

    Value read(int depth) {
        spend(VALUE_WEIGHT);
        // Taken before the marker, so that reading from here again finds the type as well.
        const BigEndianReader start = _input;
        switch (const auto marker = _input.read<std::uint8_t>()) {
        case UNDEFINED:
        case NULL_VALUE:
            return {};
        case BOOLEAN_FALSE:
        case BOOLEAN_TRUE:
            return marker == BOOLEAN_TRUE;
        case INTEGER:
            return readInteger();
        case DOUBLE:
            return _input.readDouble();
        case STRING:
            return copyOf(readString());
        default:
            return readReferable(marker, start, depth);
        }
    }

private:
    struct Traits {
        bool isDynamic;
        std::vector<std::string_view> sealedNames;
    };

    // Compares before subtracting, because the unsigned allowance would wrap around.
    void spend(std::size_t weight) {
        if (weight > _allowance)
            throw Error("The references of an AMF 3 value expand too far.");
        _allowance -= weight;
    }

    std::string copyOf(std::string_view text) {
        spend(text.size());
        return std::string(text);
    }

    template <class T>
    static T lookUp(const std::vector<T>& table, std::uint32_t index) {
        if (index >= table.size())
            throw Error("An AMF 3 reference points to nothing.");
        return table[index];
    }

    // Strings, objects and traits met while rereading already have their numbers. Adding them
    // twice would shift the numbers of all that follow.
    template <class T>
    void remember(std::vector<T>& table, const T& entry) const {
        if (!_isRereading)
            table.push_back(entry);
    }

    std::uint32_t readU29() {
        std::uint32_t number = 0;
        for (int count = 0; count < 3; ++count) {
            const auto byte = _input.read<std::uint8_t>();
            number = number << 7 | (byte & SEVEN_BITS);
            if (!(byte & MORE_FOLLOWS))
                return number;
        }
        // The fourth byte has no flag, so all its 8 bits count.
        return number << 8 | _input.read<std::uint8_t>();
    }

    // The upper half of the range stands for negative numbers: 0x1FFFFFFF is 536870911 - 536870912
    // = -1.
    double readInteger() {
        const auto number = static_cast<std::int32_t>(readU29());
        return number < U29_RANGE / 2 ? number : number - U29_RANGE;
    }

    std::string_view readString() {
        const std::uint32_t header = readU29();
        if (!(header & INLINE))
            return lookUp(_strings, header >> 1);
        const std::string_view text = _input.readBytes(header >> 1);
        // The empty string gets no number in the table; counting it would make later references
        // miss.
        if (!text.empty())
            remember(_strings, text);
        return text;
    }

    Value readReferable(std::uint8_t marker, const BigEndianReader& start, int depth) {
        if (marker < XML_DOCUMENT || marker > BYTE_ARRAY)
            throw Error(fmt::format("The AMF 3 type {:#04x} cannot be read.", marker));
        const std::uint32_t header = readU29();
        if (!(header & INLINE))
            return reread(lookUp(_objects, header >> 1), depth);
        // Entered before the contents are read, so that an object has a lower number than those
        // nested in it.
        remember(_objects, start);
        if (marker == DATE)
            return _input.readDouble();
        if (marker == ARRAY)
            return readArray(header >> 1, nestedIn(depth));
        if (marker == OBJECT)
            return readObject(readTraits(header), nestedIn(depth));
        // XML and byte arrays are left, whose header holds their length in bytes.
        return copyOf(_input.readBytes(header >> 1));
    }

    // Goes back to an earlier value and then resumes behind the reference. The old flag is kept
    // because references can nest, and only the outermost one may clear it. An Error skips the
    // restoring, but it also ends the decoding.
    Value reread(const BigEndianReader& start, int depth) {
        const BigEndianReader resume = std::exchange(_input, start);
        const bool wasRereading = std::exchange(_isRereading, true);
        Value value = read(depth);
        _isRereading = wasRereading;
        _input = resume;
        return value;
    }

    void readNamedMembers(Value::Map& map, int depth) {
        for (std::string_view name = readString(); !name.empty(); name = readString())
            map.set(copyOf(name), read(depth));
    }

    Value readArray(std::size_t count, int depth) {
        // Each element takes at least one byte, so a count above the bytes left must be wrong.
        _input.require(count);
        Value::Map named;
        readNamedMembers(named, depth);
        Value::List list;
        while (list.size() < count)
            list.push_back(read(depth));
        if (named.empty())
            return list;
        // A map has no dense part, so the elements join the named members under the keys "0", "1"
        // and so on.
        for (std::size_t index = 0; index < count; ++index)
            named.set(std::to_string(index), std::move(list[index]));
        return named;
    }

    // A header of 35 is 100011 in binary: inline object, inline traits, not dynamic, and 35 >> 4 =
    // 2 sealed names.
    Traits readTraits(std::uint32_t header) {
        if (!(header & INLINE_TRAITS))
            return lookUp(_traits, header >> 2);
        if (header & EXTERNALIZABLE)
            throw Error("An externalizable AMF 3 object cannot be read.");
        Traits traits{(header & DYNAMIC) != 0, {}};
        // Nothing uses the name, but reading it moves the input on and gives it its number among
        // the strings.
        readString(); // The class name.
        // A false count runs into the end of the input, since each name takes at least one byte.
        while (traits.sealedNames.size() < header >> 4)
            traits.sealedNames.push_back(readString());
        remember(_traits, traits);
        return traits;
    }

    Value readObject(const Traits& traits, int depth) {
        // A few bytes can refer to traits with many names, so the names are charged for each
        // object.
        spend(traits.sealedNames.size() * VALUE_WEIGHT);
        Value::Map map;
        for (const std::string_view name : traits.sealedNames)
            map.set(copyOf(name), read(depth));
        if (traits.isDynamic)
            readNamedMembers(map, depth);
        return map;
    }

    BigEndianReader _input;
    std::size_t _allowance;
    bool _isRereading = false;
    // Views into the input, which has to outlive the reader.
    std::vector<std::string_view> _strings;
    std::vector<BigEndianReader> _objects;
    std::vector<Traits> _traits;
};

} // namespace

std::string encode(const Value& value) {
    Writer writer;
    writer.write(value, 0);
    return writer.takeBytes();
}

Value decode(std::string_view bytes) {
    return Reader(bytes).read(0);
}

} // namespace platform::amf3
