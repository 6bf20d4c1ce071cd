/*
 * Tests how baker::PartLibrary turns source XML into output XML. expand() is the shared path: it
 * loads PARTS, sets width to 10 and tone to blue, and returns the result as text. The tests
 * compare that text, or the message of the error it throws.
 */
#include "baker/PartLibrary.h"

#include "support/Expect.h"

#include <sstream>

namespace {

// Attributes other than the name are defaults, which a use of the part may override.
constexpr const char* PARTS = R"xml(<parts>
  <part name="dot" r="{width / 2}" tone="red"><circle r="{r}" fill="{tone}"/></part>
  <part name="frame" tone="gold"><g stroke="{tone}"><content/></g></part>
  <part name="double-frame"><frame><frame tone="black"><content/></frame></frame></part>
  <part name="endless"><endless/></part>
</parts>)xml";

std::string expand(const std::string& source) {
    pugi::xml_document parts;
    parts.load_string(PARTS);
    baker::PartLibrary library;
    library.add(parts.document_element());
    baker::Scope scope;
    scope.set("width", "10");
    scope.set("tone", "blue");

    pugi::xml_document input;
    pugi::xml_document output;
    input.load_string(source.c_str());
    library.expand(input, scope, output);
    std::ostringstream text;
    // Raw output has no line breaks, and single quotes let the expected texts stand in C++ strings
    // without escapes.
    output.print(text, "", pugi::format_raw | pugi::format_attribute_single_quote);
    return text.str();
}

TEST(PartLibrary, ExpandsPartsAndExpressions) {
    // Subtraction goes from left to right: 10 - 2 - 3 is 5. A bare dot is red with radius 10 / 2
    // by its own defaults, and a width of 30 makes that 15. Content inside a part keeps the
    // caller's blue. In the nested repeat, row 0 runs the inner one once and row 1 twice, which
    // gives 00, 10 and 11.
    const std::pair<const char*, const char*> cases[] = {
        {"<a x='{width - 2 - 3} {2 + width * .5} {-(width + 2) / 8}'>{tone}!</a>",
         "<a x='5 7 -1.5'>blue!</a>"},
        {"<dot/>", "<circle r='5' fill='red'/>"},
        {"<dot width='{width * 3}' tone='{tone}'/>", "<circle r='15' fill='blue'/>"},
        {"<dot r='1' transform='scale(2)'/>", "<g transform='scale(2)'><circle r='1' fill='red'/></g>"},
        {"<double-frame><a c='{tone}'/></double-frame>",
         "<g stroke='gold'><g stroke='black'><a c='blue'/></g></g>"},
        {"<repeat count='2' as='row'><repeat count='{row + 1}'><a n='{row}{index}'/></repeat></repeat>",
         "<a n='00'/><a n='10'/><a n='11'/>"},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(expand(source), expected) << source;
}

TEST(PartLibrary, SaysWhatIsWrongWithASource) {
    // The third expression lacks an operand and the fourth an operator; in the fifth the brace
    // stays open.
    const std::pair<const char*, const char*> cases[] = {
        {"<a x='{depth}'/>", "unknown value \"depth\""},
        {"<a x='{tone * 2}'/>", "\"blue\" is not a number"},
        {"<a x='{width +}'/>", "malformed expression \"width +\""},
        {"<a x='{(width 2)}'/>", "malformed expression \"(width 2)\""},
        {"<a x='{width'/>", "unclosed brace in \"{width\""},
        {"<endless/>", "the part \"endless\" uses itself"},
    };
    for (const auto& [source, message] : cases)
        EXPECT_EQ(support::errorOf([&, &source = source] { expand(source); }), message);
}

} // namespace
