/*
 * Checks the MessagePack codec against the msgpack library, used as an independent peer: valueOf
 * reads through it what our encoder wrote, and packWith writes through it what our decoder has to
 * read. Further tests cover forms that only other writers use, damaged input, the nesting limit
 * and the Cursor, which walks over encoded bytes without building a Value.
 */
#include "platform/codecs/MessagePack.h"

#include "platform/codecs/Encoding.h"
#include "support/Expect.h"
#include "support/Mutations.h"

#define MSGPACK_NO_BOOST
#include <msgpack/object.hpp>
#include <msgpack/pack.hpp>
#include <msgpack/unpack.hpp>

#include <cmath>
#include <sstream>

namespace platform {
namespace {

Value decodeHex(std::string_view hex) {
    return message_pack::decode(encoding::fromHex(hex).value());
}

Value mapOfSize(std::size_t size) {
    // The current size serves as both key and value, so no key repeats and the loop ends: k0 is 0,
    // k1 is 1 and so on.
    Value::Map map;
    while (map.size() < size)
        map.set("k" + std::to_string(map.size()), map.size());
    return map;
}

// Copies the library's object into a Value, recursively, so that nothing of the result points into
// the unpacked buffer.
Value valueOf(const msgpack::object& object) {
    Value::List list;
    Value::Map map;
    switch (object.type) {
    case msgpack::type::BOOLEAN:
        return object.via.boolean;
    case msgpack::type::POSITIVE_INTEGER:
    case msgpack::type::NEGATIVE_INTEGER:
        // The library keeps positive integers in the unsigned member of the same union. Reading
        // them as signed gives the same number below 2^63, and the integers compared here fit into
        // 32 bits.
        return object.via.i64;
    case msgpack::type::FLOAT64:
        return object.via.f64;
    case msgpack::type::STR:
        return std::string(object.via.str.ptr, object.via.str.size);
    case msgpack::type::ARRAY:
        for (std::uint32_t index = 0; index < object.via.array.size; ++index)
            list.push_back(valueOf(object.via.array.ptr[index]));
        return list;
    case msgpack::type::MAP:
        for (std::uint32_t index = 0; index < object.via.map.size; ++index)
            map.set(valueOf(object.via.map.ptr[index].key).asText(), valueOf(object.via.map.ptr[index].val));
        return map;
    default:
        // Any type not handled above, such as a 32-bit float, fails the test here, as our encoder
        // is not expected to write it.
        EXPECT_EQ(object.type, msgpack::type::NIL);
        return {};
    }
}

// Writes a container's header first and then its elements, as the format has no end mark: the
// count in the header must match what the loops write.
void packWith(msgpack::packer<std::ostringstream>& peer, const Value& value) {
    if (value.isNull()) {
        peer.pack_nil();
    } else if (value.isBoolean()) {
        value.asBoolean() ? peer.pack_true() : peer.pack_false();
    } else if (value.isNumber()) {
        // Only a number that is unchanged as an int goes out as an integer, so 1.5 is packed as a
        // double.
        value.asNumber() == value.asInt() ? peer.pack_int32(value.asInt())
                                          : peer.pack_double(value.asNumber());
    } else if (value.isText()) {
        // The older raw form has no 8-bit length. The usual one would write marker d9 for 32 to
        // 255 bytes, which our decoder refuses.
        peer.pack_v4raw(value.asText().size()).pack_v4raw_body(value.asText().data(), value.asText().size());
    } else {
        value.isList() ? peer.pack_array(value.asList().size()) : peer.pack_map(value.asMap().size());
        // At most one of the two loops has anything to write, since the value is either a list or
        // a map here.
        for (const Value& element : value.listOrEmpty())
            packWith(peer, element);
        for (const auto& [key, member] : value.mapOrEmpty()) {
            packWith(peer, key);
            packWith(peer, member);
        }
    }
}

TEST(MessagePack, AgreesWithAnotherImplementationAtEveryBoundary) {
    // The hex is only the beginning of each encoding, enough to show marker and length. The values
    // lie on both sides of each change of form: 15 elements fit into the marker 9f, and 16 need
    // dc0010. Text of 32 bytes goes straight to the 16-bit length, da. Whole numbers outside the
    // signed 32-bit range are written as doubles, hence cb for 2147483648.
    const std::vector<std::pair<Value, std::string>> cases = {
        {nullptr, "c0"},
        {false, "c2"},
        {true, "c3"},
        {0, "00"},
        {127, "7f"},
        {128, "cc80"},
        {255, "ccff"},
        {256, "cd0100"},
        {65535, "cdffff"},
        {65536, "ce00010000"},
        {2147483647, "ce7fffffff"},
        {2147483648.0, "cb41e0"},
        {-1, "ff"},
        {-32, "e0"},
        {-33, "d0df"},
        {-128, "d080"},
        {-129, "d1ff7f"},
        {-32768, "d18000"},
        {-32769, "d2ffff7fff"},
        {-2147483648.0, "d280000000"},
        {-2147483648.5, "cbc1e0"},
        {1.5, "cb3ff8"},
        {"", "a0"},
        {"♥", "a3e299a5"},
        {std::string(31, 'x'), "bf78"},
        {std::string(32, 'x'), "da0020"},
        {std::string(65535, 'x'), "daffff"},
        {std::string(65536, 'x'), "db00010000"},
        {Value::List(), "90"},
        {Value::List(15), "9f"},
        {Value::List(16), "dc0010"},
        {Value::List(65535), "dcffff"},
        {Value::List(65536), "dd00010000"},
        {mapOfSize(0), "80"},
        {mapOfSize(15), "8fa26b3000"},
        {mapOfSize(16), "de0010"},
        {mapOfSize(65535), "deffff"},
        {mapOfSize(65536), "df00010000"},
    };
    for (const auto& [value, beginning] : cases) {
        SCOPED_TRACE(beginning);
        const std::string ours = message_pack::encode(value);
        // Two hex digits stand for one byte, so half the length of the text is compared.
        EXPECT_EQ(encoding::toHex(ours.substr(0, beginning.size() / 2)), beginning);
        // The handle that unpack returns owns the objects and lives until the end of this
        // statement, which is long enough for valueOf to copy them.
        EXPECT_TRUE(valueOf(msgpack::unpack(ours.data(), ours.size()).get()) == value);

        std::ostringstream theirs;
        msgpack::packer peer(theirs);
        packWith(peer, value);
        EXPECT_TRUE(message_pack::decode(theirs.str()) == value);
    }
    // The other implementation would write this one as a 64-bit integer.
    EXPECT_EQ(encoding::toHex(message_pack::encode(-2147483649.0)), "cbc1e0000000200000");
}

TEST(MessagePack, ReadsFormsThatItNeverWrites) {
    EXPECT_EQ(decodeHex("ca3fc00000"), Value(1.5));
    EXPECT_EQ(decodeHex("ceffffffff"), Value(4294967295.0));
    EXPECT_EQ(decodeHex("01c1c1"), Value(1)) << "bytes after the value are ignored";
    EXPECT_EQ(decodeHex("a361ff62"), Value("a\uFFFDb"));
    // Keys that are numbers or booleans become text. The number 5 and the text "5" are thus the
    // same key, and the later value 3 replaces 1.
    EXPECT_EQ(decodeHex("830501c302a13503"), Value(Value::Map{{"5", 3}, {"true", 2}}));

    // Integers of 64 bits are read as NaN, even a small one like 1. Their eight bytes must still
    // be consumed, or the 7 behind them would be lost.
    const Value::List wide = decodeHex("93cf0000000000000001d3ffffffffffffffff07").asList();
    EXPECT_TRUE(std::isnan(wide[0].asNumber()) && std::isnan(wide[1].asNumber()));
    EXPECT_EQ(wide[2], Value(7));
}

TEST(MessagePack, RefusesWhatIsNotOneWholeValue) {
    // Some of these end too early, 81c001 has nil as a key, and the last three announce 4294967295
    // bytes, elements or members with a single byte behind them.
    for (const char* hex :
         {"", "cd01", "a36162", "9201", "81a161", "81c001", "dbffffffff00", "ddffffffff00", "dfffffffff00"})
        EXPECT_THROW(decodeHex(hex), Error) << hex;
    // The 32 zero bytes are enough for the length and content of each of these forms, so the
    // refusal is due to the marker and not to missing input.
    for (const int marker : {0xC1, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9})
        EXPECT_THROW(message_pack::decode(static_cast<char>(marker) + std::string(32, '\0')), Error)
            << marker;
}

TEST(MessagePack, NestsUpTo64Deep) {
    // 0x91 opens a list of one element, so this is 64 lists around a 1. One more list around it is
    // too deep for the encoder and the decoder alike.
    const Value deepest = message_pack::decode(std::string(64, '\x91') + '\x01');
    EXPECT_NO_THROW(message_pack::encode(deepest));
    EXPECT_THROW(message_pack::encode(Value::List(1, deepest)), Error);
    EXPECT_THROW(message_pack::decode(std::string(65, '\x91') + '\x01'), Error);
    // 0x81 opens a map of one member, whose key comes first, so these maps are nested as keys. The
    // limit has to hold there as well.
    EXPECT_THROW(message_pack::decode(std::string(1'000'000, '\x81')), Error);
}

TEST(MessagePack, TakesAListAsAKeyOnlyWhileItIsSmall) {
    const auto mapWithKey = [](const Value::List& key) {
        // Builds a map of one member by hand: the marker, the list as its key and the value 1.
        return '\x81' + message_pack::encode(key) + '\x01';
    };
    EXPECT_EQ(message_pack::decode(mapWithKey({1, 2})), Value(Value::Map{{"1,2", 1}}));
    EXPECT_THROW(message_pack::decode(mapWithKey({1, std::string(1000, 'x')})), Error);
}

TEST(MessagePack, ACursorReadsWhatItIsAskedForAndStepsOverWholeValues) {
    const std::string entry =
        message_pack::encode(Value::Map{{"cards", Value::List{"qs", 300, -70000, 1.5, nullptr}},
                                        {"many", mapOfSize(17)},
                                        {"text", std::string(40, 'x')}});
    const std::string withSeven = entry + '\x07';
    message_pack::Cursor cursor(withSeven);
    // A read of the wrong kind returns nothing and leaves the position alone, so all three are
    // tried on the map and the next can still succeed.
    EXPECT_FALSE(cursor.readList() || cursor.readText() || cursor.readNumber());
    EXPECT_EQ(cursor.position(), 0);
    EXPECT_EQ(cursor.readMap(), 3);
    EXPECT_EQ(cursor.readText(), "cards");
    EXPECT_EQ(cursor.readMap(), std::nullopt);
    // Reading a list or map returns its count and steps inside, so the next reads meet its
    // elements.
    EXPECT_EQ(cursor.readList(), 5);
    EXPECT_EQ(cursor.readText(), "qs");
    EXPECT_EQ(cursor.readNumber(), 300);
    EXPECT_EQ(cursor.readNumber(), -70000);
    EXPECT_EQ(cursor.readNumber(), 1.5);
    EXPECT_EQ(cursor.readNumber(), std::nullopt);
    // Steps over the nil that readNumber has just refused.
    cursor.skip();
    EXPECT_EQ(cursor.readText(), "many");
    // The first skip passes the whole map of 17 members, the second the key "text".
    cursor.skip();
    cursor.skip();
    // What remains of the entry is its text: one byte of marker, two of length and 40 of content.
    EXPECT_EQ(cursor.position(), entry.size() - 43);
    cursor.skip();
    EXPECT_EQ(cursor.readNumber(), 7);

    for (const std::string& value :
         {entry, message_pack::encode(std::string(65536, 'x')), message_pack::encode(Value::List(65536)),
          message_pack::encode(mapOfSize(65536)), message_pack::encode(std::string(64, '\x91')),
          encoding::fromHex("ca3fc00000").value(),
          encoding::fromHex("93cf0000000000000001d3ffffffffffffffffc3").value()}) {
        // The nil behind the value shows that skip stops at the end of the value and not merely at
        // the end of the input.
        const std::string withNil = value + '\xc0';
        message_pack::Cursor skipped(withNil);
        skipped.skip();
        EXPECT_EQ(skipped.position(), value.size());
    }
    // Each proper beginning of the entry has to be refused, wherever the cut falls: in a header,
    // in a text or between two elements.
    for (std::size_t size = 0; size < entry.size(); ++size)
        EXPECT_THROW(message_pack::Cursor(std::string_view(entry).substr(0, size)).skip(), Error) << size;
    for (const char* hex : {"ddffffffff00", "dfffffffff00", "c1", "d4"})
        EXPECT_THROW(message_pack::Cursor(encoding::fromHex(hex).value()).skip(), Error) << hex;
}

TEST(MessagePack, SurvivesMutatedInput) {
    const std::string sample =
        message_pack::encode(Value::Map{{"cards", Value::List{"qs", 300, -70000, 1.5, nullptr}},
                                        {"many", mapOfSize(17)},
                                        {"text", std::string(40, 'x')}});
    EXPECT_GT(support::countRefusedMutations(sample, 5000, message_pack::decode), 1000);
}

} // namespace
} // namespace platform
