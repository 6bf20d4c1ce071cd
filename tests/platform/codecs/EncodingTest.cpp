/*
 * Checks the text encodings in both directions, together with the malformed input that each
 * decoder refuses, and the helpers that cut and repair UTF-8.
 */
#include "platform/codecs/Encoding.h"

#include <gtest/gtest.h>

namespace platform::encoding {
namespace {

TEST(Encoding, Base64) {
    // The bytes FB FF give both characters in which the URL alphabet differs: +/8= against -_8.
    // One decoder reads both alphabets, with or without padding.
    const Fields cases = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(toBase64(bytes), text);
        EXPECT_EQ(fromBase64(text), bytes);
        EXPECT_EQ(fromBase64(toBase64Url(bytes)), bytes);
    }
    EXPECT_EQ(toBase64Url("\xFB\xFF"), "-_8");
    for (const char* text : {"Z", "Zg=", "Z===", "Zg==Zg==", "Zm 9"})
        EXPECT_EQ(fromBase64(text), std::nullopt) << text;
}

TEST(Encoding, Hex) {
    EXPECT_EQ(toHex("\x01\xAB"), "01ab");
    EXPECT_EQ(fromHex("01Ab"), "\x01\xAB");
    for (const char* text : {"1", "0g", "-1"})
        EXPECT_EQ(fromHex(text), std::nullopt) << text;
}

TEST(Encoding, AFieldCannotBreakOutOfItsQuery) {
    const Fields fields = {{"a", "x&b=1 +%/é"}, {"empty", ""}};
    EXPECT_EQ(toQuery(fields), "a=x%26b%3D1%20%2B%25%2F%C3%A9&empty=");
    EXPECT_EQ(fromQuery(toQuery(fields)), fields);
    // A plus is read as a space although %20 is written. Fields with a broken escape are dropped,
    // and only the first = separates key from value.
    EXPECT_EQ(fromQuery("a=1+2&&cut=%4&bad=%zz&flag&b=c=d"),
              (Fields{{"a", "1 2"}, {"flag", ""}, {"b", "c=d"}}));
}

TEST(Encoding, CutsBetweenCharacters) {
    EXPECT_EQ(firstCharacters("é♥🂡a", 2), "é♥");
    EXPECT_EQ(firstCharacters("é♥", 3), "é♥");
}

TEST(Encoding, ReplacesWhatIsNotUtf8) {
    // Each byte of a broken sequence is replaced by itself, so the cut E2 99 gives two marks.
    // Overlong forms, surrogates and code points above 10FFFF count as broken too.
    const Fields cases = {
        {"aé♥🂡", "aé♥🂡"},
        {"a\xE2\x99", "a\uFFFD\uFFFD"},
        {"\xC0\xAFz", "\uFFFD\uFFFDz"},
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80é", "\uFFFD\uFFFD\uFFFD\uFFFDé"},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(toValidUtf8(text), valid);
}

} // namespace
} // namespace platform::encoding
