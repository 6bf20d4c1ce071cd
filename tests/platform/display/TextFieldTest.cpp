/*
 * Lays out text in a field 100 by 60, with a bitmap font of plain squares and with TrueType fonts,
 * and measures where the stage is lit. Because the squares have simple sizes, bitmap results are
 * compared exactly, while TrueType results get a few pixels of tolerance. The last test feeds
 * changed font descriptions through the same path of parsing, registering, layout and drawing.
 */
#include "platform/display/TextField.h"

#include "DisplayFixture.h"
#include "platform/codecs/XmlElement.h"
#include "platform/display/BitmapFont.h"
#include "support/Mutations.h"

namespace platform {
namespace {

// Its glyphs are plain squares: "A" and "é".
constexpr const char* BLOCKS = R"(<font><info face="Blocks" size="10"/><common lineHeight="12"/><chars>
    <char id="32" xadvance="5"/>
    <char id="65" x="2" y="2" width="8" height="8" xoffset="1" yoffset="2" xadvance="10"/>
    <char id="233" x="2" y="2" width="8" height="8" xoffset="1" yoffset="2" xadvance="10"/>
    </chars><kernings><kerning first="65" second="233" amount="-2"/></kernings></font>)";

struct TextFieldTest : DisplayFixture {
    // Members are initialised before this body runs, so the field names "Blocks" before that font
    // is registered. Its text is still empty then.
    TextFieldTest() { TextField::registerBitmapFont(fontOf(BLOCKS)); }

    static std::shared_ptr<BitmapFont> fontOf(const std::string& xml) {
        return std::make_shared<BitmapFont>(plain(16, 16, WHITE), XmlElement::parse(xml));
    }

    std::shared_ptr<TextField> field = root().add<TextField>(100, 60, "", "Blocks", 20, WHITE);
};

TEST_F(TextFieldTest, BitmapTextIsAlignedKernedAndWrapped) {
    struct Case {
        const char* text;
        HAlign hAlign;
        VAlign vAlign;
        Rectangle lit;
    };
    for (const Case& each : std::vector<Case>{
             {"AA", HAlign::CENTER, VAlign::CENTER, {32, 22, 36, 16}},
             {"Aé", HAlign::LEFT, VAlign::TOP, {2, 4, 32, 16}},
             {"A\nAA", HAlign::RIGHT, VAlign::BOTTOM, {62, 16, 36, 40}},
             {"AA AA A", HAlign::LEFT, VAlign::TOP, {2, 4, 86, 40}},
         }) {
        field->setText(each.text);
        TextFieldFormat format = field->format();
        format.vAlign = each.vAlign;
        field->setFormat(format);
        // This must follow setFormat, whose copy still holds the alignment of the previous case.
        field->setHAlign(each.hAlign);
        EXPECT_EQ(litArea(), each.lit) << each.text;
    }
}

TEST_F(TextFieldTest, BitmapTextsOfAnyColourShareADrawCall) {
    field->setText("A");
    root().add<TextField>(20, 24, "A", "Blocks", 20, RED);
    EXPECT_TRUE(shows(10, 10, RED));
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(TextFieldTest, TextThatTheBitmapFontLacksIsStillShown) {
    for (const char* text : {"Hello", "A\xff\x80"}) {
        field->setText(text);
        // The "A" alone would light 16 pixels, so the stray bytes after it must show something
        // too.
        EXPECT_GT(litArea().width, 20) << text;
    }
}

TEST_F(TextFieldTest, TrueTypeTextIsAlignedInItsBoxWrappedOrNot) {
    // A format without a font name replaces the whole old one, which takes the field off "Blocks".
    field->setFormat({.fontSize = 20, .color = WHITE});
    field->setText("HH");
    for (const bool wraps : {true, false}) {
        field->setWordWrap(wraps);
        field->setHAlign(HAlign::CENTER);
        EXPECT_NEAR((litArea().center() - Point{50, 30}).length(), 0, 3);
        field->setHAlign(HAlign::RIGHT);
        EXPECT_NEAR(litArea().right(), 100, 3);
    }
    // A new width moves the right edge of the text by laying it out again, not by stretching, so
    // the scale stays 1.
    field->setWidth(150);
    EXPECT_NEAR(litArea().right(), 150, 3);
    EXPECT_EQ(field->scaleX(), 1);
}

TEST_F(TextFieldTest, TextShrinksJustEnoughToFit) {
    // Unscaled, twelve squares need 12 * 20 = 240 of the 100 available. The lower limit on the
    // width catches shrinking too far, and the limit on the height catches a second line.
    field->setText("AAAAAAAAAAAA");
    for (const char* font : {"Blocks", "Verdana"}) {
        TextFieldFormat format = field->format();
        format.fontName = font;
        field->setFormat(format);
        field->setAutoScale(true);
        EXPECT_TRUE(field->bounds().contains(field->textBounds())) << font;
        EXPECT_GT(litArea().width, 85) << font;
        EXPECT_LT(litArea().height, 16) << font;
    }
}

TEST_F(TextFieldTest, TrueTypeTextStaysCrispWhenMovedOrEnlarged) {
    const auto blurredShare = [this] {
        const Picture picture = engine->capture();
        double lit = 0;
        double blurred = 0;
        for (const Pixel pixel : picture.pixels()) {
            lit += redOf(pixel) > 32;
            // Middle tones count as blurred. If nothing were lit, 0 / 0 would give NaN, which
            // fails both comparisons below.
            blurred += redOf(pixel) > 32 && redOf(pixel) < 224;
        }
        return blurred / lit;
    };
    field->setFormat({.fontSize = 20, .color = WHITE, .hAlign = HAlign::LEFT, .vAlign = VAlign::TOP});
    field->setText("HI");
    const double atRest = blurredShare();
    field->setPosition(0.5, 0.3);
    EXPECT_EQ(blurredShare(), atRest);
    field->setScale(4);
    // At four times the size, sharp letters have 16 times the area but only 4 times the edge, so
    // the blurred share falls. A stretched image would blur its edges in proportion.
    EXPECT_LT(blurredShare(), 0.6 * atRest);
}

TEST_F(TextFieldTest, ADamagedFontDescriptionIsRefusedOrDrawnSafely) {
    field->setText("AA Aé");
    const int refused = support::countRefusedMutations(BLOCKS, 500, [this](const std::string& xml) {
        TextField::registerBitmapFont(fontOf(xml));
        // Toggling the wrap changes the field in every round, so it is laid out after the new font
        // is registered.
        field->setWordWrap(!field->format().wordWrap);
        engine->render();
    });
    EXPECT_GT(refused, 100);
}

} // namespace
} // namespace platform
