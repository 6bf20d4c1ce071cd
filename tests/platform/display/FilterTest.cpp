/*
 * Checks filters by their pixels and by how often they run: several passes, kept results, faulty
 * programs, blur, glow and cached backdrops. SwapFilter stands in for a real filter because its
 * effect is easy to predict and it counts its passes. A filtered object is drawn into a texture,
 * each pass reads the one before, and the last result is reused until the content or its size
 * changes. Expected colours therefore come with a pass count or a texture size where reuse
 * matters.
 */
#include "DisplayFixture.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Image.h"

namespace platform {
namespace {

using FilterTest = DisplayFixture;

// Swaps red and green in every pass, and counts them.
class SwapFilter : public FragmentFilter {
public:
    // The default swizzle swaps red and green; one that is not valid GLSL gives a program that
    // cannot be built.
    explicit SwapFilter(int passes = 1, std::string swizzle = "grba")
        : FragmentFilter(passes), _swizzle(std::move(swizzle)) {}

    int passesDrawn = 0;

protected:
    void createPrograms(FilterContext& context) override {
        _program = context.registerProgram(
            "swap_" + _swizzle,
            "attribute vec2 position, texCoords; uniform mat4 projection; varying vec2 uv;"
            "void main() { uv = texCoords; gl_Position = projection * vec4(position, 0., 1.); }",
            "uniform sampler2D texture0; varying vec2 uv;"
            "void main() { gl_FragColor = texture2D(texture0, uv)." +
                _swizzle + "; }");
    }
    void activate(int, FilterContext& context, const Texture&) override { context.setProgram(*_program); }
    void deactivate(int, FilterContext&, const Texture&) override { ++passesDrawn; }

private:
    std::string _swizzle;
    std::shared_ptr<Program> _program;
};

TEST_F(FilterTest, EachPassDrawsTheResultOfTheOneBefore) {
    const auto image = root().add<Image>(Texture::fromPicture(quarters(20)));
    image->setPosition(30, 10);
    // Three swaps turn red into green, red and green again, so a skipped pass would show in the
    // corner. Blue is not touched by the swap.
    image->setFilter(std::make_shared<SwapFilter>(3));
    EXPECT_EQ(litArea(), image->bounds());
    EXPECT_TRUE(shows(30, 10, GREEN));
    EXPECT_TRUE(shows(49, 10, RED));
    EXPECT_TRUE(shows(30, 29, BLUE));
    image->setFilter(nullptr);
    EXPECT_TRUE(shows(30, 10, RED));
}

TEST_F(FilterTest, TheResultIsKeptUntilTheContentOrItsSizeChanges) {
    const auto filter = std::make_shared<SwapFilter>();
    const auto group = root().add<Sprite>();
    const auto quad = group->add<Quad>(10, 10, RED);
    group->setFilter(filter);
    engine->render();
    // Position and alpha apply when the kept result is drawn, so they need no new pass: the
    // swapped green appears at half strength, 0x80.
    group->setPosition(20, 20);
    group->setAlpha(0.5);
    EXPECT_TRUE(shows(25, 25, 0x008000));
    EXPECT_EQ(filter->passesDrawn, 1);

    group->setVisible(false);
    // Changed while hidden, the quad must still make the kept result stale for when the group is
    // shown again.
    quad->setColor(GREEN);
    group->setVisible(true);
    EXPECT_TRUE(shows(25, 25, 0x800000));
    root().setScale(2);
    EXPECT_EQ(litArea(), (Rectangle{40, 40, 20, 20}));
    // One pass at first, one for the new colour and one for the doubled size.
    EXPECT_EQ(filter->passesDrawn, 3);
}

TEST_F(FilterTest, AFaultyProgramIsAnErrorAfterWhichDrawingGoesOn) {
    const auto group = root().add<Sprite>();
    // The fault strikes while the group is being drawn into its own picture, so the engine must
    // find its way back out of that target before the next frame.
    group->setCacheMode(CacheMode::TRANSPARENT);
    const auto quad = group->add<Quad>(10, 10, RED);
    quad->setFilter(std::make_shared<SwapFilter>(1, "nonsense"));
    EXPECT_ANY_THROW(engine->render());
    quad->setFilter(nullptr);
    EXPECT_TRUE(shows(5, 5, RED));
}

TEST_F(FilterTest, ABlurIsGaussianInBothDirections) {
    const auto quad = root().add<Quad>(100, 60);
    quad->setPosition(50, 20);
    for (const int blur : {2, 4, 10}) {
        quad->setFilter(std::make_shared<BlurFilter>(blur));
        // The expected value is the tail of a normal distribution with blur as its deviation. The
        // pixel's centre lies blur - 0.5 outside the edge: for 2 that is 1.5 / 2 = 0.75
        // deviations, a share of 0.227, and so 57 of 255.
        const auto expected =
            static_cast<std::uint32_t>(255 * std::erfc((blur - 0.5) / blur / std::sqrt(2)) / 2);
        // The multiplication copies the grey value into all three channels.
        EXPECT_TRUE(shows(50 - blur, 50, expected * 0x010101, 8)) << blur;
        EXPECT_TRUE(shows(100, 79 + blur, expected * 0x010101, 8)) << blur;
        EXPECT_TRUE(shows(100, 50, WHITE)) << blur;
    }
}

TEST_F(FilterTest, AGlowSurroundsTheUnchangedObjectEvenInsideAKeptPicture) {
    const auto image = root().add<Image>(Texture::fromPicture(quarters(40)));
    image->setPosition(80, 30);
    image->setFilter(std::make_shared<GlowFilter>(0xFFFF00, 1, 4));
    // First drawn straight to the surface, then into the kept picture of the root; the blending
    // must give the same colours both ways.
    for (const CacheMode mode : {CacheMode::NONE, CacheMode::TRANSPARENT}) {
        root().setCacheMode(mode);
        EXPECT_TRUE(engine->capture().cropped(image->bounds()) == quarters(40));
        // The image ends at 80 on the left and at 70 below, so the samples show the glow close to
        // the edge, fading 5 pixels further out, and gone.
        EXPECT_TRUE(shows(79, 50, 0xE6E600, 16));
        EXPECT_TRUE(shows(100, 75, 0x2B2B00, 16));
        EXPECT_TRUE(shows(100, 85, BLACK));
    }
}

TEST_F(FilterTest, AnOpaqueBackdropIsOneQuadAndOneTextureWithNoDarkRim) {
    const auto backdrop = root().add<Sprite>();
    // Twice as wide as the stage, so that half of it lies outside.
    backdrop->add<Quad>(2 * WIDTH, HEIGHT, BLUE);
    const auto frame = backdrop->add<Quad>(WIDTH, HEIGHT, RED);
    frame->setAlpha(0.5);
    frame->setFilter(std::make_shared<SwapFilter>());
    backdrop->setFilter(std::make_shared<BlurFilter>());
    backdrop->setCacheMode(CacheMode::OPAQUE);
    // Half of the swapped red, now green, over blue. The corners show the full mix, so the blur
    // must not pull in emptiness from beyond the stage.
    EXPECT_TRUE(shows(0, 0, 0x00807F));
    EXPECT_TRUE(shows(WIDTH - 1, HEIGHT - 1, 0x00807F));
    EXPECT_EQ(drawCalls(), 1);
    // The kept picture is cut to the stage, 200 by 100 and not 400, and the textures used on the
    // way to it are given back.
    EXPECT_EQ(engine->stats().textureBytes, WIDTH * HEIGHT * sizeof(Pixel));

    // Brings the right half into view, which the kept picture did not hold, so it has to be drawn
    // anew.
    backdrop->setX(-WIDTH);
    EXPECT_TRUE(shows(100, 50, BLUE));
}

} // namespace
} // namespace platform
