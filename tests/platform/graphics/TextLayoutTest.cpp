/*
 * Checks text layout by measuring it and by drawing it into a picture. Fonts are compared through
 * their pixels: two names stand for the same font when their samples are equal. Other tests ask
 * the layout for line counts, caret positions and links, and compare these answers with each other
 * or with the drawn ink. Offsets into the text count bytes of UTF-8, not characters.
 */
#include "platform/graphics/TextLayout.h"

#include "platform/graphics/Fonts.h"
#include "platform/graphics/Picture.h"
#include "support/Expect.h"
#include "support/TestFonts.h"

#include <algorithm>

namespace platform {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    // Layouts look their fonts up by name, so these must be registered before a test body runs.
    TextLayoutTest() { support::registerFonts(); }

    static Picture drawn(const TextLayout& layout) {
        Picture picture(400, 120);
        layout.draw(picture);
        return picture;
    }

    const TextStyle style{.font = "Neuton", .size = 40};
};

TEST_F(TextLayoutTest, FontsThatAreNotCarriedBecomeTheFirstOne) {
    const auto sample = [](const std::string& font, bool bold = false) {
        return drawn(TextLayout("Hamburg", {.font = font, .size = 40, .bold = bold}));
    };
    EXPECT_EQ(sample("Arial, Helvetica, _sans"), sample("Neuton"));
    EXPECT_EQ(sample("Verdana, NeutonExtraBold"), sample("NeutonExtraBold"));
    EXPECT_EQ(sample("Verdana", true), sample("NeutonBold"));
    // Without these two checks, the equalities above would also hold if all names led to one font.
    EXPECT_NE(sample("NeutonBold"), sample("Neuton"));
    EXPECT_NE(sample("NeutonBold"), sample("NeutonExtraBold"));
    EXPECT_EQ(support::errorOf([] { fonts::registerFont("Junk", "no font"); }),
              "The font Junk cannot be read.");
}

TEST_F(TextLayoutTest, LinesWrapAndAlignInTheirWidth) {
    const TextLayout wrapped("one two three four five", style, {.width = 150, .align = TextAlign::RIGHT});
    EXPECT_GT(wrapped.lineCount(), 2);
    // An empty text is as high as one line, which makes it the measure for the wrapped lines.
    EXPECT_NEAR(wrapped.height(), wrapped.lineCount() * TextLayout("", style).height(), 1);
    EXPECT_NEAR(wrapped.bounds().right(), 150, 1);

    const std::string word(30, 'm');
    // A word too long for its line is broken by default. With WRAP_WORDS it stays whole and sticks
    // out.
    EXPECT_LE(TextLayout(word, style, {.width = 150}).width(), 150);
    EXPECT_GT(TextLayout(word, style, {.width = 150, .overflow = TextFlow::Overflow::WRAP_WORDS}).width(),
              150);
}

TEST_F(TextLayoutTest, RunsKeepTheirColoursAndLinksWhereTheyAreDrawn) {
    const TextLayout layout({{"red ", {.size = 60, .color = 0xFF0000}},
                             {"blue", {.size = 60, .color = 0x0000FF, .underline = true}, "https://a.test"}});
    const Picture picture = drawn(layout);
    // "red " has four bytes, so offset 4 is where the blue run begins. The left crop stops 2
    // pixels short of it to keep clear of the edge of the "b".
    const double border = layout.caretAt(4).x;
    const Picture left = picture.cropped({0, 0, border - 2, 120});
    const Picture right = picture.cropped({border, 0, 300, 120});

    EXPECT_GT(std::ranges::count(left.pixels(), 0xFFFF0000), 100);
    EXPECT_EQ(std::ranges::count(left.pixels(), 0xFF0000FF), 0);
    EXPECT_GT(std::ranges::count(right.pixels(), 0xFF0000FF), 100);
    // No letter of "blue" goes below the baseline, so ink this deep can only be the line.
    EXPECT_GT(right.visibleBounds().bottom(), layout.baseline() + 4) << "the underline";
    EXPECT_TRUE(layout.inkBounds().inflated(1, 1).contains(picture.visibleBounds()));

    EXPECT_EQ(layout.linkAt({border - 10, 30}), "");
    EXPECT_EQ(layout.linkAt({border + 10, 30}), "https://a.test");
    EXPECT_EQ(layout.linkAt({layout.width() + 10, 30}), "");
}

TEST_F(TextLayoutTest, TheCaretStepsOverWholeCharacters) {
    const TextLayout layout("aé\u0436e\u0301", style);
    std::vector<std::size_t> stops{0};
    // At the end of the text nextOffset returns its argument, which ends the loop.
    while (layout.nextOffset(stops.back()) != stops.back())
        stops.push_back(layout.nextOffset(stops.back()));

    // The characters take 1, 2, 2 and 3 bytes; the last is an "e" with a combining accent of two
    // bytes, and no stop falls between them.
    EXPECT_EQ(stops, (std::vector<std::size_t>{0, 1, 3, 5, 8}));
    EXPECT_EQ(layout.previousOffset(8), 5u);
    EXPECT_EQ(layout.previousOffset(0), 0u);
    for (const std::size_t stop : stops)
        EXPECT_EQ(layout.offsetAt({layout.caretAt(stop).x + 1, 10}), stop);
}

TEST_F(TextLayoutTest, BytesThatAreNotTextDoNotHideTheRest) {
    // The length is given because the text holds a zero byte, where a plain C string would end.
    EXPECT_GT(TextLayout(std::string("a\xFF\0bcd", 6), style).width(), TextLayout("abcd", style).width());
}

} // namespace
} // namespace platform
