/*
 * Checks that JSON survives a round trip with its keys in order, that the output stays valid for
 * any value, and that bad input ends in an Error.
 */
#include "platform/codecs/Json.h"

#include "support/Expect.h"
#include "support/Mutations.h"

#include <cmath>

namespace platform {
namespace {

constexpr const char* SAMPLE = R"({"z":[1,-2.5,1767225600.125,true,null,[]],"a":{"quote\"":"♥\n"},"m":{}})";

TEST(Json, KeepsValuesAndTheOrderOfKeys) {
    const Value value = json::decode(SAMPLE);
    EXPECT_EQ(value["a"]["quote\""], Value("♥\n"));
    EXPECT_EQ(value["z"].asList()[1], Value(-2.5));
    // The keys z, a, m are deliberately unsorted, so sorting them would show here.
    EXPECT_EQ(json::encode(value), SAMPLE);
}

TEST(Json, WritesValidTextForWhatJsonCannotHold) {
    EXPECT_EQ(json::encode(Value::List{std::nan(""), HUGE_VAL, "a\xFF"}), "[null,null,\"a\uFFFD\"]");
}

TEST(Json, RefusesDamagedInputWithoutQuotingIt) {
    // 1e999 is well-formed JSON but too large for a double. Invalid UTF-8 is refused here, while
    // the encoder replaces it.
    for (const std::string text : {"", "{\"a\":", "[1,]", "1 2", "1e999", "\"\xFF\""})
        EXPECT_THROW(json::decode(text), Error) << text;
    EXPECT_THROW(json::decode(std::string(1'000'000, '[')), Error);
    EXPECT_EQ(support::errorOf([] { json::decode("{\"token\":\"secret"); }).find("secret"),
              std::string::npos);
    EXPECT_GT(support::countRefusedMutations(SAMPLE, 3000, json::decode), 1000);
}

} // namespace
} // namespace platform
