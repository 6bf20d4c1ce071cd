/*
 * Checks how card faces are drawn from vector pieces, from the transforms and masks underneath to
 * whole faces and the sheets that hold them. squarePieces supplies a small deck of plain shapes
 * whose edges fall on known pixels. render runs a format through the same script, stack and
 * picture steps as a real face, while piecesOf only counts the instructions without drawing. Most
 * expected values follow from the sizes of the shapes.
 */
#include "card_games/client_core/util/textureGeneration/DeckLayout.h"
#include "card_games/client_core/util/textureGeneration/GeneratedCardFace.h"
#include "card_games/client_core/util/textureGeneration/MaskHelper.h"
#include "card_games/client_core/util/textureGeneration/RenderStack.h"
#include "card_games/client_core/util/textureGeneration/ScratchBuffer.h"
#include "card_games/client_core/util/textureGeneration/SimplifiedFormat.h"
#include "card_games/client_core/util/textureGeneration/SpriteSheetBuilder.h"
#include "card_games/client_core/util/textureGeneration/StandardFormat.h"
#include "platform/graphics/VectorMovie.h"
#include "support/Expect.h"
#include "support/TraceLog.h"

#include <gtest/gtest.h>

namespace qrn::card_games::client_core {
namespace {

using namespace platform;

// Pixels hold alpha, red, green and blue from the highest byte to the lowest.
constexpr Pixel WHITE = 0xFFFFFFFF;
constexpr Pixel RED = 0xFFFF0000;
constexpr Pixel BLUE = 0xFF0000FF;

// The blank card lacks its top-left corner. The club is a square as large as the scale reference once its own
// scale is counted, and the spade's odd variant name makes it replace the plain one.
DeckAssets squarePieces() {
    DeckAssets assets;
    // The reference measures 10 times 10, or 100 units, and the plain suit_3 measures 50 times 2,
    // which is 100 as well. The notch in the background takes a tenth of each side, so on a face
    // of 200 by 400 it is 20 by 40 pixels. The background's shift by 300 must not show in the
    // result.
    assets.extract(*VectorMovie::parse(R"svg(<svg>
      <rect id="scale_reference" x="-5" y="-5" width="10" height="10" transform="scale(10)"/>
      <path id="background" d="M-40-50H50V50H-50V-40H-40Z" fill="#fff" transform="translate(300 0)"/>
      <rect id="backface" x="-50" y="-50" width="100" height="100" fill="#00f"/>
      <rect id="suit_3" x="-25" y="-25" width="50" height="50" fill="#f00" transform="scale(2)"/>
      <rect id="suit_3__2" x="-50" y="-50" width="100" height="100" fill="#00f"/>
      <rect id="suit_0" width="1" height="1"/>
      <rect id="suit_0__x" width="1" height="1"/>
    </svg>)svg"));
    return assets;
}

Picture render(const GeneratedCardFaceFormat& format) {
    // Filled with blue beforehand, so that a transparent pixel in the result proves that the face
    // was written over it.
    Picture face(200, 400, BLUE);
    RenderStack stack;
    const DeckAssets assets = squarePieces();
    GeneratedCardFace::generate(format, assets).writeTo(face, {0, 0, 200, 400}, stack);
    // Each transform pushed while drawing has to be popped again, or the next face on the same
    // stack would be misplaced.
    EXPECT_EQ(stack.transform(), Matrix{});
    return face;
}

std::map<std::string, int> piecesOf(const GeneratedCardFaceFormat& format) {
    std::map<std::string, int> counts;
    // Signs and figures keep their aspect ratio, while layers such as the background are stretched
    // to the card, so the flag separates the two.
    for (const RenderInstruction& step : format.renderScript.instructions())
        if (step.correctAspectRatio)
            ++counts[step.assetKey];
    return counts;
}

TEST(DeckLayout, FillsSheetsRowByRow) {
    // 2048 holds 8 cards of 230 across and 6 of 323 down, so 48 fit on a sheet and 53 need two.
    // Card 47 is the last on the first sheet, in column 7 and row 5.
    const auto layout = DeckLayout::createLayoutForSize("deck/", 53, 2048, 230, 323);
    ASSERT_EQ(layout.sheetCount(), 2);
    EXPECT_EQ(layout.getAreaForCard(47, 0), (SpriteSheetFrame{7 * 230, 5 * 323, 230, 323}));
    EXPECT_EQ(layout.getSheetIndexForCard(48), 1);
    // Cards count from 0, so 53 is one past the end and gives -1 instead of an error.
    EXPECT_EQ(layout.getSheetIndexForCard(53), -1);
    EXPECT_EQ(layout.generateXML()[0].children.size(), 48u);
    // Card 52 is the fifth on the second sheet: 52 less 48 is 4, and 4 times 230 gives x 920.
    EXPECT_NE(
        layout.generateXML()[1].toString().find(
            R"(  <SubTexture name="deck/card_52" x="920" y="0" width="230" height="323" rotated="false")"),
        std::string::npos);

    // Two cards fit side by side and exactly one down, so three cards take two sheets. One more
    // pixel of height and not a single card fits.
    EXPECT_EQ(DeckLayout::createLayoutForSize("", 3, 100, 50, 100).sheetCount(), 2);
    EXPECT_EQ(support::errorOf([] { DeckLayout::createLayoutForSize("", 3, 100, 50, 101); }),
              "Card width and height cannot be larger than the texture dimensions.");
}

TEST(SpriteSheetBuilder, MovesFramesAndLeavesOldPixels) {
    SpriteSheetBuilder builder(16);
    builder.addFrame("a", std::make_shared<Picture>(4, 4, RED), 0, 0);
    // The name is already taken, so the frame moves to sheet 2 and leaves sheet 0's list. Sheet 1
    // comes into being on the way, which makes three.
    builder.addFrame("a", std::make_shared<Picture>(4, 4, BLUE), 8, 0, 2);
    builder.addFrame("b", std::make_shared<Picture>(2, 2), 0, 0);

    ASSERT_EQ(builder.bitmapData().size(), 3u);
    // The empty frame "b" wipes only its own 2 by 2 pixels. At (2, 2) the red of the moved frame
    // is still there.
    EXPECT_EQ(builder.bitmapData()[0].pixel(1, 1), 0u);
    EXPECT_EQ(builder.bitmapData()[0].pixel(2, 2), RED);
    EXPECT_EQ(builder.bitmapData()[2].pixel(8, 0), BLUE);
    ASSERT_EQ(builder.xml()[0].children.size(), 1u);
    EXPECT_EQ(builder.xml()[2].children.at(0).attribute("x"), "8");
}

TEST(TransformStack, AppliesBeforeOrAfterTheTopAndKeepsItsBase) {
    TransformStack stack;
    stack.postTranslate(10, 0);
    stack.pushCopy();
    stack.preScale(2, 2);
    // A transform put before the top one acts on the point first: 1 is doubled to 2, then moved by
    // 10 to 12.
    EXPECT_EQ(stack.transform().transformPoint({1, 0}), (Point{12, 0}));
    stack.popMatrix();
    stack.postScale(2, 2);
    // Popping drops the scale but not the shift. A transform put after the top acts last: 1 plus
    // 10 is 11, doubled to 22.
    EXPECT_EQ(stack.transform().transformPoint({1, 0}), (Point{22, 0}));
    EXPECT_EQ(support::errorOf([&] { stack.popMatrix(); }), "Cannot pop the base transform off the stack.");
}

TEST(MaskHelper, KeepsTheColourAndTakesTheAlpha) {
    const struct {
        // Pixels store colour already multiplied by alpha, so a new alpha rescales the colour too.
        // White at alpha 0x80 becomes 0x80808080, and half-transparent red at full alpha becomes
        // plain red. The mask's own colour, blue in the last case, has no effect.
        Pixel target, mask, result;
    } cases[]{
        {WHITE, 0, 0}, {0, WHITE, 0xFF000000}, {WHITE, 0x80000000, 0x80808080}, {0x80800000, BLUE, RED}};
    for (const auto& [target, mask, result] : cases) {
        Picture picture(2, 1, target);
        // The rectangle covers only the right pixel, so the left one must keep its value.
        MaskHelper::applyBitmapMask(picture, Picture(1, 1, mask), {1, 0, 1, 1});
        EXPECT_EQ(picture.pixel(0, 0), target);
        EXPECT_EQ(picture.pixel(1, 0), result);
    }
}

TEST(SampleCollection, ReadsVariantsFromTheNames) {
    const DeckAssets assets = squarePieces();
    EXPECT_NE(assets.sampleCollection().sample("suit_3", 2), nullptr);
    EXPECT_EQ(assets.sampleCollection().sample("suit_3", 1), nullptr);
    // The plain suit_0 and the one with the odd suffix share a variant, so one sample is left.
    EXPECT_EQ(assets.assets("suit_0").size(), 1u);
    EXPECT_TRUE(assets.assets("jack_2").empty());
}

TEST(SampleCollection, WithoutAReferenceTheLongerSideOfAPieceIsOneUnit) {
    SampleCollection samples;
    samples.extract(*VectorMovie::parse(
        R"svg(<svg><rect id="bar" width="40" height="10" transform="scale(3)"/></svg>)svg"));
    RenderScript script;
    script.pushInstruction(RenderInstruction::drawSample("bar"));
    ScratchBuffer buffer(80, 80, 1);
    script.render(buffer, nullptr, &samples);
    // The bar is drawn 40 by 10 pixels, keeping its shape of 4 to 1, and its own scale of 3 drops
    // out. Its origin is its top-left corner, which lands in the middle of the buffer.
    EXPECT_EQ(buffer.buffer(0).visibleBounds(), (Rectangle{40, 40, 40, 10}));

    // The buffer object was made with a single buffer, so a script that needs two is refused.
    script.setBufferCount(2);
    EXPECT_EQ(support::errorOf([&] { script.render(buffer); }), "Not enough buffers for script.");
}

TEST(FaceFormats, ASimplifiedFaceKeepsItsSignsSquareAndSkipsAMissingPiece) {
    const support::TraceLog log;
    const Picture face = render(SimplifiedFormat::generatedFrontFace(6, 3, {.pipVariant = 2}));

    // The small sign is the plain red suit, 90 pixels square although the face is twice as high as
    // wide. The large one is the blue variant 2, 200 pixels high and cut off by the right edge.
    // The points tested next lie just outside these two.
    EXPECT_TRUE(face.cropped({5, 155, 90, 90}) == Picture(90, 90, RED));
    EXPECT_TRUE(face.cropped({100, 100, 100, 200}) == Picture(100, 200, BLUE));
    for (const Point beside : {Point{4, 200}, {50, 154}, {99, 200}, {150, 99}, {150, 300}})
        EXPECT_EQ(face.pixel(int(beside.x), int(beside.y)), WHITE);
    // This pixel lies in the notch of 20 by 40, so the background's outline cuts the face there.
    EXPECT_EQ(face.pixel(5, 5), 0u);
    // Value index 6 asks for the piece of a 7, which the deck lacks. The gap is logged and the
    // rest of the face is still drawn.
    EXPECT_TRUE(log.contains("black_value_7"));
}

TEST(FaceFormats, TheBackIsCutToTheMirroredOutline) {
    const Picture back = render(StandardFormat::generatedBackFace({}));
    // The blank card lacks its left corner. Seen from behind, the gap is on the right, although
    // the back piece itself is a full square.
    EXPECT_EQ(back.pixel(5, 5), BLUE);
    EXPECT_EQ(back.pixel(195, 5), 0u);
}

TEST(FaceFormats, StandardFacesHaveTheirCornersAndPipsOrFigure) {
    using Counts = std::map<std::string, int>;
    const auto deck = StandardFormat::generatedDeckFormat({});
    // Thirteen cards to a suit: 11 is the queen of suit 0, and 39, which is 3 times 13, is the ace
    // of suit 3. Its three signs are two in the corners and one pip.
    EXPECT_EQ(piecesOf(deck.getCardFormat(11)),
              (Counts{{"black_value_12", 2}, {"suit_0", 2}, {"queen_0", 1}}));
    EXPECT_EQ(piecesOf(deck.getCardFormat(39)), (Counts{{"black_value_1", 2}, {"suit_3", 3}}));
    for (int pips = 1; pips <= 10; ++pips) {
        // Suit 2 starts at card 26, so 25 plus the number of pips gives the card. The two extra
        // signs are those in the corners.
        EXPECT_EQ(piecesOf(deck.getCardFormat(25 + pips)),
                  (Counts{{"red_value_" + std::to_string(pips), 2}, {"suit_2", 2 + pips}}));
    }
    const auto& ten = deck.getCardFormat(22).renderScript.instructions();
    const Matrix lastPip = ten[ten.size() - 2].transform;
    EXPECT_NEAR(lastPip.ty, 0.27625, 1e-9);
    // The negative vertical scale shows that the last pip of the ten stands upside down.
    EXPECT_NEAR(lastPip.d, -0.23, 1e-9);
}

} // namespace

} // namespace qrn::card_games::client_core
