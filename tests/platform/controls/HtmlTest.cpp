/*
 * Checks how html::parse turns a fragment into styled runs and which fragments it refuses. The
 * outline helper writes the runs as one string, so a table of cases can compare text, styles,
 * links and the borders between runs together. The last test sends mutated fragments through
 * parsing, layout and link lookup, where a refusal is a valid outcome.
 */
#include "platform/controls/Html.h"

#include "platform/graphics/TextLayout.h"
#include "support/Mutations.h"
#include "support/TestFonts.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Each run in brackets, after * for bold, _ for underlined, and before its link.
std::string outline(std::string_view fragment) {
    std::string text;
    for (const TextRun& run : html::parse(fragment, {})) {
        text += std::string("[") + (run.style.bold ? "*" : "") + (run.style.underline ? "_" : "") + run.text +
                (run.link.empty() ? "" : " -> " + run.link) + "]";
    }
    return text;
}

TEST(Html, TurnsTagsAndEntitiesIntoRuns) {
    // Tags may overlap: closing b inside u ends the bold alone, so c stays underlined. References
    // that name no usable character, such as zero or the surrogate D800, remain as literal text,
    // as does a < that opens no tag.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"a <B>b <u>c</u></B>\nd<br/>e", "[a ][*b ][*_c][\nd\ne]"},
        {"<b>a<u>b</b>c</u></b>d", "[*a][*_b][_c][d]"},
        {"<a title='>' HREF = \"http://x/?a[b]=1&c=2&amp;d\">go</a>", "[go -> http://x/?a[b]=1&c=2&d]"},
        {"<a href=http://x/y>go", "[go -> http://x/y]"},
        {"<p><font size='9'>a</font></p><img src=x>b", "[a\nb]"},
        {"&lt;b&gt; &#65;&#xe9;&#x2665;&#x1F0A1;", "[<b> Aé♥\U0001F0A1]"},
        {"1 < 2 <3 & &nope; &#; &#0; &#xD800; <", "[1 < 2 <3 & &nope; &#; &#0; &#xD800; <]"},
        {"", ""},
    };
    for (const auto& [fragment, runs] : cases)
        EXPECT_EQ(outline(fragment), runs) << fragment;
}

TEST(Html, RefusesCutTagsAndEndlessNesting) {
    // Nesting has to hit a limit and end in an Error, so that a hostile or broken text cannot
    // exhaust the stack or memory.
    std::string nested;
    for (int depth = 0; depth < 10'000; ++depth)
        nested += "<b>";
    for (const std::string& fragment : {std::string("a <b"), std::string("<a href=\"x>y"), nested})
        EXPECT_THROW(html::parse(fragment, {}), Error);
}

TEST(Html, MutatedFragmentsAreLaidOutOrRefused) {
    support::registerFonts();
    const std::string sample =
        "<b>News&hellip;</b><br>\n<a href=\"http://x/?a=1&amp;b\"><u>h&#xe9;re</u></a> é &#9829;";
    const auto show = [](const std::string& fragment) {
        TextLayout(html::parse(fragment, {}), {.width = 60}).linkAt({20, 20});
    };
    const int refused = support::countRefusedMutations(sample, 3000, show);
    // Both bounds matter: with no refusals or nothing but refusals, the run would have exercised
    // just one of the two outcomes.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, 3000);
}

} // namespace
} // namespace platform
