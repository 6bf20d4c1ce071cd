/*
 * Checks the engine as a whole: when it asks for a frame, how it maps a surface to the stage, and
 * how long textures live. Most tests build a small scene under root(), render or capture it, and
 * compare pixels, statistics or load counters. Texture sources count their own calls, which shows
 * when pixels are really fetched. The surface in the fixture can lose its context, so recovery is
 * tested with real GL objects.
 */
#include "DisplayFixture.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Image.h"
#include "platform/display/ResizeEvent.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

namespace platform {
namespace {

using DisplayEngineTest = DisplayFixture;

TEST_F(DisplayEngineTest, AFrameIsNeededExactlyWhenSomethingVisibleChanges) {
    const auto group = root().add<Sprite>();
    const auto image = group->add<Image>(plain(4, 4, RED));
    const auto text = group->add<TextField>(50, 20, "a");
    const auto other = plain(4, 4, GREEN);
    // The order counts: what hides an object comes after the changes that need it visible, so
    // image goes transparent after its other changes, text is removed after its own, and group is
    // hidden near the end.
    const std::vector<std::function<void()>> changes{
        [&] { image->setX(5); },           [&] { image->setScale(2); },
        [&] { image->setRotation(1); },    [&] { image->alignPivot(); },
        [&] { image->setColor(BLUE); },    [&] { image->setTexture(other); },
        [&] { group->addChild(image); },   [&] { image->setAlpha(0); },
        [&] { text->setText("b"); },       [&] { text->setColor(RED); },
        [&] { text->removeFromParent(); }, [&] { group->setClipRect(Rectangle{0, 0, 9, 9}); },
        [&] { group->setVisible(false); }, [&] { engine->setViewport({0, 0, 100, 50}); },
    };
    engine->render();
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        EXPECT_TRUE(engine->needsRender()) << i;
        engine->render();
        // The same change again alters nothing, so neither it nor the passing of time may ask for
        // a frame.
        changes[i]();
        engine->advanceTime(1);
        EXPECT_FALSE(engine->needsRender()) << i;
    }
    // The image sits in a hidden group, so even a real change to it must not cost a frame.
    image->setAlpha(1);
    EXPECT_FALSE(engine->needsRender());
}

TEST_F(DisplayEngineTest, ALetterboxedStageIsResizedDrawnAndTouchedInItsOwnArea) {
    Subscriptions listeners;
    int resizes = 0;
    listeners += engine->stage()->addEventListener(ResizeEvent::RESIZE, [&](ResizeEvent& event) {
        ++resizes;
        engine->setViewport({0, 0, event.width, event.height});
        engine->stage()->setStageSize(event.width, event.height);
    });
    engine->setSurface({WIDTH, HEIGHT, {0, 0, 100, 60}});
    // The area moves but keeps its size of 100 by 60, so the stage gets no second resize event.
    engine->setSurface({WIDTH, HEIGHT, {50, 10, 100, 60}});
    EXPECT_EQ(resizes, 1);

    const auto quad = root().add<Quad>(10, 10);
    quad->setPosition(3, 4);
    EXPECT_EQ(engine->capture().bounds(), (Rectangle{0, 0, 100, 60}));
    EXPECT_EQ(litArea(), quad->bounds());

    Point touched;
    listeners += quad->addEventListener(
        TouchEvent::TOUCH, [&](TouchEvent& event) { touched = event.touchOn(*quad)->locationIn(*quad); });
    engine->pointerInput(TouchPhase::BEGAN, {55, 15});
    // 55, 15 less the corner of the area at 50, 10 is 5, 5 on the stage; less the quad's position
    // of 3, 4 that leaves 2, 1.
    EXPECT_EQ(touched, (Point{2, 1}));
}

TEST_F(DisplayEngineTest, EverythingComesBackAfterALostContext) {
    int loads = 0;
    // The comma operator counts the load first and then returns the picture.
    root().add<Image>(Texture::fromSource([&loads] { return ++loads, quarters(64); }))->setScale(0.25);
    root().add<Image>(plain(10, 10, RED))->setX(30);
    root()
        .add<TextField>(100, 100, "Hearts", "Verdana", 20, WHITE)
        ->setFilter(std::make_shared<GlowFilter>(GREEN, 1, 4));
    const Picture before = engine->capture();
    const int textures = engine->stats().textures;
    EXPECT_EQ(loads, 2) << "once at its making, and once for its mipmaps";

    surface.loseContext();
    engine->contextRestored();
    // The lost context took the textures with it, so a frame is due although nothing in the scene
    // has changed.
    EXPECT_TRUE(engine->needsRender());
    EXPECT_TRUE(engine->capture() == before);
    EXPECT_EQ(engine->stats().textures, textures);
    // One load serves both the texture and its mipmaps this time.
    EXPECT_EQ(loads, 3);
}

TEST_F(DisplayEngineTest, TexturesGoWithTheirLastUserOrTheirDisposal) {
    root().add<Image>(plain(4, 4, RED))->setFilter(std::make_shared<BlurFilter>());
    root().add<TextField>(100, 100, "Hearts");
    engine->render();
    // One each for the picture, the blurred result and the text.
    EXPECT_EQ(engine->stats().textures, 3);
    root().removeChildren(true);
    EXPECT_EQ(engine->stats().textures, 0);

    const auto sheet = plain(4, 4, RED);
    const auto image = root().add<Image>(sheet->subTexture({0, 0, 2, 2}));
    // A part does not own the pixels of its sheet, so disposing it leaves the image intact.
    // Disposing the sheet frees them, and the image then draws nothing.
    image->texture()->dispose();
    EXPECT_TRUE(shows(1, 1, RED));
    sheet->dispose();
    EXPECT_EQ(engine->stats().textures, 0);
    EXPECT_TRUE(shows(1, 1, BLACK));
}

TEST_F(DisplayEngineTest, ATextureOnDemandIsLoadedOnceWhenItIsFirstSeen) {
    int loads = 0;
    const auto image = root().add<Image>(Texture::onDemand(64, 64, [&loads](const StripSink& sink) {
        ++loads;
        // The picture may come in strips from top to bottom, here 40 and 24 rows, which together
        // must fill the promised 64.
        sink(quarters(64).cropped({0, 0, 64, 40}));
        sink(quarters(64).cropped({0, 40, 64, 24}));
    }));
    // Just beyond the right edge of the stage, so there is no reason to load it yet.
    image->setX(WIDTH);
    engine->render();
    EXPECT_EQ(loads, 0);
    image->setX(0);
    image->setScale(0.25);
    EXPECT_TRUE(shows(12, 3, GREEN));
    // At a quarter of its size, row 12 is row 48 of the texture, which came with the second strip.
    EXPECT_TRUE(shows(3, 12, BLUE));
    EXPECT_EQ(loads, 1);

    // The source delivers 8 by 8 where 64 by 64 was announced, which surfaces as an error when the
    // frame is drawn.
    image->setTexture(Texture::onDemand(64, 64, [](const StripSink& sink) { sink(quarters(8)); }));
    EXPECT_ANY_THROW(engine->render());
}

TEST_F(DisplayEngineTest, ATextureOutlivesItsEngine) {
    const auto texture = plain(4, 4, RED);
    const auto old = root().add<Image>(texture);
    // Disposal takes the display list along and leaves no current engine, but the test still holds
    // the texture.
    engine->dispose();
    EXPECT_TRUE(old->isDisposed());
    EXPECT_ANY_THROW(DisplayEngine::current());

    engine = std::make_shared<DisplayEngine>(Rectangle{0, 0, WIDTH, HEIGHT});
    engine->stage()->add<Image>(texture);
    // The new engine has to upload the pixels again, as those of the first went with it.
    EXPECT_TRUE(shows(1, 1, RED));
}

TEST_F(DisplayEngineTest, TheStatisticsStayOnTopAtTheirAnchor) {
    engine->showStatsAt(HAlign::CENTER, VAlign::TOP, 2);
    EXPECT_NEAR(litArea().center().x, WIDTH / 2.0, 3);
    // Added later and as large as the stage, this quad would cover the statistics if they were an
    // ordinary child.
    engine->stage()->add<Quad>(WIDTH, HEIGHT);
    engine->advanceTime(0.1);
    EXPECT_TRUE(shows(41, 1, 0x404040));
    engine->hideStats();
    EXPECT_TRUE(shows(41, 1, WHITE));
}

} // namespace
} // namespace platform
