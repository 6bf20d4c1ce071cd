/*
 * Pins down the edges of the dynamic value type and of number conversion. Maps are built and
 * copied, records are read with the wrong type, and numbers at the limits of int are converted.
 */
#include "platform/runtime/Numbers.h"
#include "support/Expect.h"

#include <climits>
#include <cmath>

namespace platform {
namespace {

TEST(Value, AMapKeepsItsOrderAtAnySize) {
    for (const int size : {5, 500}) {
        Value::Map map;
        // Keys go in from high to low, so insertion order cannot be mistaken for sorted order. For
        // size 5 the map ends as 5, 4, 2, 1: replacing a value keeps its place in front.
        for (int key = size; key > 0; --key)
            map.set(std::to_string(key), key);
        map.set(std::to_string(size), "replaced");
        map.erase("3");

        const Value::Map copy = map;
        EXPECT_EQ(copy.size(), size - 1U);
        EXPECT_EQ(copy.begin()->value, "replaced");
        EXPECT_EQ(copy["2"], 2);
        EXPECT_FALSE(copy.contains("3"));
    }
}

TEST(Value, ReadsOfTheWrongTypeThrowOrFallBack) {
    const Value record = Value::Map{{"name", "Ann"}, {"points", 12.7}, {"cards", Value::List{"qs", 2}}};
    EXPECT_EQ(record["points"].intOr(0), 12);
    EXPECT_EQ(record["name"].intOr(3), 3);
    // NaN counts as no number, so the fallback is used.
    EXPECT_EQ(Value(NAN).numberOr(1), 1);
    EXPECT_TRUE(record["name"]["deeper"].isNull());
    EXPECT_EQ(support::errorOf([&] { record["points"].asText(); }), "The value is not text.");
    EXPECT_EQ(record.toText(), "{name:Ann,points:12.7,cards:qs,2}");
}

TEST(Numbers, AreDefinedAtTheExtremes) {
    // One more than INT_MAX, so formatting must not go through int.
    EXPECT_EQ(formatNumber(2147483648.0), "2147483648");
    EXPECT_EQ(formatNumber(-0.0), "0");
    EXPECT_EQ(truncateToInt(1e300), INT_MAX);
    EXPECT_EQ(truncateToInt(NAN), 0);
    // A half rounds upwards, where std::round would give -3.
    EXPECT_EQ(roundToInt(-2.5), -2);
}

} // namespace
} // namespace platform
