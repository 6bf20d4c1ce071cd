/*
 * Draws small scenes through the engine and checks the pixels that come out. A test builds
 * textures from pictures in memory, adds objects under root(), then reads the stage back as a
 * capture, as single colours or as the rectangle that is lit. The expected values follow from
 * sizes, scales and blending, so a change in rounding, filtering or batching shows as a wrong
 * pixel or an extra draw call.
 */
#include "DisplayFixture.h"
#include "platform/codecs/XmlElement.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Quad.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/TiledImage.h"

namespace platform {
namespace {

using RenderingTest = DisplayFixture;

TEST_F(RenderingTest, AnImageAtItsOwnSizeShowsItsPixelsExactlyWhereverItStands) {
    // The grey around the copied frame would show at its rim if sampling strayed. The position is
    // rounded to whole pixels: 20.4 to 20 and 29.5 to 30.
    Picture sheet(40, 40, opaque(0x808080));
    sheet.copy(quarters(10), 7, 9);
    root().add<Image>(Texture::fromPicture(sheet)->subTexture({7, 9, 10, 10}))->setPosition(20.4, 29.5);
    EXPECT_EQ(litArea(), (Rectangle{20, 30, 10, 10}));
    EXPECT_TRUE(engine->capture().cropped(litArea()) == quarters(10));
}

TEST_F(RenderingTest, AlphaTintAndBlendModesCombineWithWhatLiesBelow) {
    engine->stage()->setColor(BLUE);
    const auto group = root().add<Sprite>();
    const auto image = group->add<Image>(Texture::fromPicture(Picture(10, 10, premultiplied(0x80FFFF00))));
    // Alpha 0x80 leaves 255 - 128 = 127 (0x7F) of the blue stage. The red tint below then removes
    // the green.
    EXPECT_TRUE(shows(5, 5, 0x80807F));
    image->setColor(RED);
    EXPECT_TRUE(shows(5, 5, 0x80007F));
    group->setBlendMode(BlendMode::ADD);
    EXPECT_TRUE(shows(5, 5, 0x8000FF));
    image->setBlendMode(BlendMode::NONE);
    EXPECT_TRUE(shows(5, 5, 0x800000));
    // With the group at half alpha, the image no longer replaces the stage but is blended over it:
    // red falls to 0x40 and blue is 255 - 64 = 191, or 0xBF.
    group->setAlpha(0.5);
    EXPECT_TRUE(shows(5, 5, 0x4000BF));
}

TEST_F(RenderingTest, AnEnlargedFrameShowsNothingOfItsNeighbours) {
    root().add<Image>(Texture::fromPicture(quarters(8))->subTexture({4, 0, 4, 4}))->setScale(10);
    EXPECT_TRUE(engine->capture().cropped({0, 0, 40, 40}) == Picture(40, 40, opaque(GREEN)));
}

TEST_F(RenderingTest, AReducedPictureIsSmooth) {
    Picture stripes(240, 240, opaque(BLACK));
    for (double x = 0; x < stripes.width(); x += 2)
        stripes.fill({x, 0, 1, 240}, opaque(WHITE));
    root().add<Image>(Texture::fromPicture(stripes))->setScale(0.3);
    for (int x = 10; x < 20; ++x)
        EXPECT_TRUE(shows(x, 10, 0x808080, 8)) << x;
}

TEST_F(RenderingTest, SlantedEdgesAreSmoothed) {
    const auto card = root().add<Quad>(60, 60);
    card->centerAt(100, 50);
    card->setRotation(degreesToRadians(5));
    double coverage = 0;
    int partlyCovered = 0;
    const Picture picture = engine->capture();
    for (const Pixel pixel : picture.pixels()) {
        coverage += redOf(pixel) / 255.0;
        // The remainder is zero only for 0 and 255, so this counts the pixels that an edge cuts.
        // At 5 degrees that is about one for each pixel of an edge's length.
        partlyCovered += redOf(pixel) % 255 != 0;
    }
    EXPECT_NEAR(coverage, 60 * 60, 5);
    EXPECT_NEAR(partlyCovered, 4 * 60, 20);
}

TEST_F(RenderingTest, TilesMeetWithoutSeamsAndAreCutAtTheEdge) {
    Picture sheet(64, 64);
    sheet.copy(quarters(20), 4, 4);
    // A tile is 20 / 2 * 3.35 = 33.5 wide, so green ends at pixel 33 and the next tile's red
    // starts at 34. Three tiles take 100.5 of the 110, which leaves a cut fourth.
    const auto cloth =
        root().add<TiledImage>(Texture::fromPicture(sheet, 2)->subTexture({4, 4, 20, 20}), 3.35);
    cloth->setSize(110, 80);
    EXPECT_EQ(litArea(), (Rectangle{0, 0, 110, 80}));
    EXPECT_TRUE(shows(33, 5, GREEN));
    EXPECT_TRUE(shows(34, 5, RED));
    EXPECT_TRUE(shows(109, 79, RED));
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(RenderingTest, ANineSliceKeepsItsCornersUntilTheyDoNotFit) {
    Picture frame(60, 60, opaque(RED));
    frame.fill({20, 20, 20, 20}, opaque(GREEN));
    const auto image =
        root().add<NineSliceImage>(Texture::fromPicture(frame, 2), Rectangle{10, 10, 10, 10}, 2);
    // Corners take 10 * 2 = 20, so the green middle runs from 20 to 130 across and from 20 to 70
    // down.
    image->setSize(150, 90);
    const Picture picture = engine->capture();
    EXPECT_EQ(picture.pixel(19, 19), opaque(RED));
    EXPECT_EQ(picture.pixel(25, 22), opaque(GREEN));
    EXPECT_EQ(picture.pixel(124, 67), opaque(GREEN));
    EXPECT_EQ(picture.pixel(130, 70), opaque(RED));

    // Two corners of 20 do not fit into 30, so no green may be left between them.
    image->setSize(30, 90);
    EXPECT_EQ(litArea(), (Rectangle{0, 0, 30, 90}));
    EXPECT_LT(greenOf(colorAt(12, 45)), 5);
}

TEST_F(RenderingTest, ClipsNestAndEndWithTheirContainer) {
    const auto outer = root().add<Sprite>();
    outer->setPosition(10, 10);
    outer->setClipRect(Rectangle{0, 0, 50, 30});
    const auto inner = outer->add<Sprite>();
    inner->setClipRect(Rectangle{20, 5, 100, 100});
    inner->add<Quad>(WIDTH, HEIGHT);
    // On the stage the outer clip ends at 60 and 40 and the inner one starts at 30 and 15, which
    // leaves 30 by 25.
    EXPECT_EQ(litArea(), (Rectangle{30, 15, 30, 25}));
    EXPECT_EQ(outer->bounds(), litArea());
    root().add<Quad>(5, 5, RED);
    EXPECT_TRUE(shows(2, 2, RED));
}

TEST_F(RenderingTest, FramesOfOneAtlasShareADrawCallHoweverManyTheyAre) {
    const TextureAtlas atlas(Texture::fromPicture(quarters(8)), XmlElement::parse(R"(<TextureAtlas scale="2">
        <SubTexture name="red" x="0" y="0" width="4" height="4" rotated="false"/>
        <SubTexture name="blue" x="0" y="4" width="4" height="4" rotated="false"/></TextureAtlas>)"));
    EXPECT_EQ(atlas.getTexture("green"), nullptr);
    for (int i = 0; i < 100; ++i)
        root().add<Image>(atlas.getTexture(i % 2 == 0 ? "red" : "blue"))->setAlpha(0.5 + i / 200.0);
    EXPECT_EQ(drawCalls(), 1);

    // More vertices than an index can name.
    for (int i = 0; i < 17000; ++i)
        root().add<Image>(atlas.getTexture("blue"));
    // At four corners each, 17,000 images need 68,000 vertices, past the 65,536 that 16 bits can
    // number. The last image must still come out right.
    root().add<Image>(atlas.getTexture("red"))->setX(2);
    EXPECT_EQ(litArea(), (Rectangle{0, 0, 4, 2}));
    EXPECT_TRUE(shows(3, 1, RED));
}

TEST_F(RenderingTest, ADamagedAtlasDescriptionIsRefused) {
    // Among the faults are a scale of zero and a frame that ends at 5 + 4 = 9 in a texture 8 wide.
    for (const char* xml : {
             R"(<font/>)",
             R"(<TextureAtlas scale="0"><SubTexture name="a" width="4" height="4"/></TextureAtlas>)",
             R"(<TextureAtlas><SubTexture name="a" x="5" width="4" height="4"/></TextureAtlas>)",
             R"(<TextureAtlas><SubTexture name="a" width="-4" height="4"/></TextureAtlas>)",
             R"(<TextureAtlas><SubTexture name="a" width="4" height="4" rotated="true"/></TextureAtlas>)",
             R"(<TextureAtlas><SubTexture width="4" height="4"/></TextureAtlas>)",
         })
        EXPECT_ANY_THROW(TextureAtlas(plain(8, 8, RED), XmlElement::parse(xml))) << xml;
}

} // namespace
} // namespace platform
