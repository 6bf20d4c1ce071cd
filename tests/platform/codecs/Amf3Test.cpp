/*
 * Checks the AMF 3 codec against bytes written out by hand, in both directions where the encoder
 * has a form of its own and by decoding alone for the rest. Strings, objects and traits each have
 * their own reference table, which the hand-made inputs address by index. Hostile shapes such as
 * deep nesting and multiplying references must end in an Error.
 */
#include "platform/codecs/Amf3.h"

#include "platform/codecs/Encoding.h"
#include "support/Expect.h"
#include "support/Mutations.h"

namespace platform {
namespace {

using List = Value::List;
using Map = Value::Map;

// Spaces only group the digits for the reader. A typing error in the hex makes value() throw.
std::string bytesOf(std::string hex) {
    std::erase(hex, ' ');
    return encoding::fromHex(hex).value();
}

// [{x: "hi"} of the sealed class P, {x: "hi"} by trait and string reference, the first again by reference]
const std::string WITH_REFERENCES = bytesOf("09 07 01  0a 13 03 50 03 78 06 05 6869  0a 01 06 04  0a 02");

TEST(Amf3, WritesAndReadsEachForm) {
    // An integer takes 7 bits per byte and 8 in a fourth one, so it grows at 128, 16384 and
    // 2097152. Outside -268435456 to 268435455 it becomes a double.
    const std::vector<std::pair<Value, std::string>> cases = {
        {nullptr, "01"},
        {false, "02"},
        {true, "03"},
        {0, "04 00"},
        {127, "04 7f"},
        {128, "04 81 00"},
        {16383, "04 ff 7f"},
        {16384, "04 81 80 00"},
        {2097151, "04 ff ff 7f"},
        {2097152, "04 80 c0 80 00"},
        {268435455, "04 bf ff ff ff"},
        {-1, "04 ff ff ff ff"},
        {-268435456, "04 c0 80 80 00"},
        {268435456, "05 41b0000000000000"},
        {-268435457, "05 c1b0000001000000"},
        {0.5, "05 3fe0000000000000"},
        {"", "06 01"},
        {"é", "06 05 c3a9"},
        {List(), "09 01 01"},
        {List{1, "a"}, "09 05 01 04 01 06 03 61"},
        {Map{{"b", true}, {"a", Map()}}, "0a 0b 01 03 62 03 03 61 0a 0b 01 01 01"},
    };
    for (const auto& [value, hex] : cases) {
        EXPECT_EQ(amf3::encode(value), bytesOf(hex)) << hex;
        EXPECT_EQ(amf3::decode(bytesOf(hex)), value) << hex;
    }
    // An empty key marks the end of the members, so a member with that name could not be told from
    // the end.
    EXPECT_THROW(amf3::encode(Map{{"", 1}}), Error);
}

TEST(Amf3, FollowsStringObjectAndTraitReferences) {
    EXPECT_EQ(amf3::decode(WITH_REFERENCES), Value(List(3, Map{{"x", "hi"}})));

    // What follows a reference is numbered as if the reference had not been there.
    EXPECT_EQ(amf3::decode(bytesOf("09 0b 01  09 03 01 06 03 61  09 02  09 03 01 06 03 62  09 04  06 02")),
              Value(List{List{"a"}, List{"a"}, List{"b"}, List{"b"}, "b"}));
}

TEST(Amf3, ReadsFormsThatItNeverWrites) {
    // Undefined becomes null, a date its number and a byte array text. The date also takes a place
    // in the object table: the list is 0 and the date 1, which 08 02 refers to.
    EXPECT_EQ(amf3::decode(bytesOf("09 09 01  00  08 01 408f400000000000  0c 05 6869  08 02")),
              Value(List{nullptr, 1000, "hi", 1000}));
    // An array with named members as well becomes a map, and its unnamed elements get their index
    // as key.
    EXPECT_EQ(amf3::decode(bytesOf("09 03 03 6b 03 01 04 07")), Value(Map{{"k", true}, {"0", 7}}));
}

TEST(Amf3, RefusesDamagedInput) {
    // The bfffffff cases announce 134217727 bytes or elements with one byte left. The last case is
    // a list whose only element refers to the list itself, still unfinished.
    for (const char* hex : {"", "04 80", "05 00", "06 bfffffff 61", "09 bfffffff 01", "0a bffffff3 01",
                            "06 00", "0a 00", "0a 01", "0a 07 03 50", "12", "09 03 01 09 00"})
        EXPECT_THROW(amf3::decode(bytesOf(hex)), Error) << hex;

    std::string endless;
    for (int depth = 0; depth < 100'000; ++depth)
        endless += "\x09\x03\x01";
    EXPECT_THROW(amf3::decode(endless), Error);
}

TEST(Amf3, RefusesReferencesThatDoubleWithoutEnd) {
    constexpr int LEVELS = 50;
    // Object 1 is an empty list and each later one holds its predecessor twice, so 349 bytes would
    // unfold into 2^49 empty lists in the last element alone. With 50 levels each count and
    // reference still fits into one byte.
    std::string bytes = {0x09, LEVELS * 2 + 1, 0x01, 0x09, 0x01, 0x01};
    for (char previous = 1; previous < LEVELS; ++previous)
        bytes +=
            {0x09, 0x05, 0x01, 0x09, static_cast<char>(previous * 2), 0x09, static_cast<char>(previous * 2)};
    EXPECT_EQ(support::errorOf([&] { amf3::decode(bytes); }),
              "The references of an AMF 3 value expand too far.");
}

TEST(Amf3, SurvivesMutatedInput) {
    const std::string plain = amf3::encode(List{Map{{"me", "Ann"}, {"points", List{1, -300, 2.5, nullptr}}}});
    for (const std::string& sample : {plain, WITH_REFERENCES})
        EXPECT_GT(support::countRefusedMutations(sample, 3000, amf3::decode), 1000);
}

} // namespace
} // namespace platform
