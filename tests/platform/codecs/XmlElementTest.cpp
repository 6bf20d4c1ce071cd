/*
 * Checks that elements are written in a fixed indented form and read back equal, that numeric
 * attributes are parsed strictly, and that damaged or too deeply nested documents end in an Error.
 */
#include "platform/codecs/XmlElement.h"

#include "support/Mutations.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr const char* SAMPLE = "<Atlas>\n"
                               "  <Frame name=\"a &amp; &quot;b&quot;\" x=\"230\" y=\"0.5\" />\n"
                               "  <Other />\n"
                               "</Atlas>\n";

TEST(XmlElement, IsWrittenIndentedAndReadBack) {
    XmlElement atlas{"Atlas"};
    // Setting x a second time replaces its value but keeps its place, so x still comes before y in
    // the output.
    atlas.appendChild("Frame")
        .setAttribute("name", "a & \"b\"")
        .setNumber("x", 1)
        .setNumber("y", 0.5)
        .setNumber("x", 230);
    atlas.appendChild("Other");

    EXPECT_EQ(atlas.toString(), SAMPLE);
    EXPECT_EQ(XmlElement::parse(std::string("<?xml version=\"1.0\"?><!-- note -->") + SAMPLE), atlas);
}

TEST(XmlElement, TellsAMissingNumberFromABadOne) {
    const XmlElement element = XmlElement::parse(R"(<a good="-1.5" unit="3px" empty="" endless="inf"/>)");
    EXPECT_EQ(element.number("good"), -1.5);
    // The fallback stands in only for a missing attribute. One that is present but not a finite
    // number throws, even if it is empty.
    EXPECT_EQ(element.number("missing", 7), 7);
    for (const char* key : {"unit", "empty", "endless"})
        EXPECT_THROW(element.number(key), Error) << key;
}

TEST(XmlElement, RefusesDamagedInput) {
    for (const char* text : {"", "text", "<a>", "<a><b></a>", "<a x=\"1/>"})
        EXPECT_THROW(XmlElement::parse(text), Error) << text;

    std::string opening, closing;
    for (int depth = 0; depth < 100'000; ++depth) {
        opening += "<a>";
        closing += "</a>";
    }
    // The tags are balanced, so depth alone is the reason for the refusal.
    EXPECT_THROW(XmlElement::parse(opening + closing), Error);
    EXPECT_GT(support::countRefusedMutations(SAMPLE, 3000, XmlElement::parse), 1000);
}

} // namespace
} // namespace platform
