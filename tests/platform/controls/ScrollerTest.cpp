/*
 * Checks scrolling in a panel with a fixed header and in a long rich text, by call, touch, wheel
 * and scroll bar. Gestures go in through host, loop moves the clock so that animations and
 * coasting can run, and the results are read from scroll positions, events and screenshots. Time
 * has to be advanced by hand, so how long a finger rests before its release is part of the test.
 */
#include "platform/controls/Panel.h"
#include "platform/controls/PushButton.h"
#include "platform/controls/ScrollText.h"
#include "platform/display/Quad.h"
#include "support/TestStage.h"
#include "support/TraceLog.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// A red header of 100 pixels over a view of 300, on a button of 100 and a blue item of 1200.
class PanelTest : public testing::Test, protected support::TestStage {
protected:
    PanelTest() {
        button->setSize(200, 100);
        panel->setSize(400, 400);
        panel->setHeader(std::make_shared<Quad>(400, 100, 0xFF0000));
        panel->setItems({button, std::make_shared<Quad>(400, 1200, 0x0000FF)});
    }

    double position() const { return panel->verticalScrollPosition(); }

    std::shared_ptr<PushButton> button = std::make_shared<PushButton>("Row");
    std::shared_ptr<Panel> panel = root().add<Panel>();
};

TEST_F(PanelTest, TheContentScrollsWithinItsLimitsUnderTheHeader) {
    // The content is 100 + 1200 = 1300 tall and the header leaves 300 of the 400 for the view, so
    // 1000 can be scrolled.
    EXPECT_EQ(panel->maxVerticalScrollPosition(), 1000);
    panel->scrollToPosition(5000, 0.5);
    // Half of the half second has passed, so the position must be somewhere on the way and not yet
    // at the limit.
    loop.advance(250);
    EXPECT_GT(position(), 0);
    EXPECT_LT(position(), 1000);

    const Picture picture = host.screenshot();
    // Row 99 is the last of the header and row 399 the last of the view. Row 400 is outside the
    // panel, where the longer content must be clipped.
    EXPECT_EQ(picture.pixel(100, 99), 0xFFFF0000);
    EXPECT_EQ(picture.pixel(100, 399), 0xFF0000FF);
    EXPECT_EQ(picture.pixel(100, 400), 0xFF000000);

    loop.advance(300);
    EXPECT_EQ(position(), 1000);
    panel->setItems({std::make_shared<Quad>(400, 350)});
    // The new content of 350 leaves just 50 to scroll, so the old position of 1000 has to be
    // pulled back.
    EXPECT_EQ(position(), 50);
}

TEST_F(PanelTest, AThrowCoastsAndADragThatPausesDoesNot) {
    host.press({300, 350});
    loop.advance(50);
    host.moveTo({300, 250});
    // The finger rests for 300 ms before it lifts, so no speed is left and the content stays at
    // the 100 it was dragged.
    loop.advance(300);
    host.release({300, 250});
    loop.advance(2000);
    EXPECT_EQ(position(), 100);

    host.drag({300, 350}, {300, 250}, 150);
    // The drag itself adds its 100 at once; whatever comes on top of 200 during the next two
    // seconds is coasting.
    EXPECT_EQ(position(), 200);
    loop.advance(2000);
    EXPECT_GT(position(), 300);
}

TEST_F(PanelTest, ADragThatBeginsOnAButtonDoesNotPressIt) {
    int taps = 0;
    button->addEventListener(Event::TRIGGERED, [&] { ++taps; }).detach();
    host.tap(*button);
    // On screen the button reaches from 100 to 200, below the header, so this drag begins on it;
    // the one tap counted comes from the line before.
    host.drag({100, 180}, {100, 150});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(position(), 30);
}

TEST_F(PanelTest, TheWheelAddsUpAndTheBarIsDragged) {
    host.turnWheel(-1, {100, 300});
    // The second turn comes before any time has passed, so it must add to the target of the first.
    // Three notches make 240, or 80 each.
    host.turnWheel(-2, {100, 300});
    loop.advance(500);
    EXPECT_EQ(position(), 240);

    // The drag ends well below the panel, which must stop the content at its limit.
    host.drag({390, 190}, {390, 600});
    EXPECT_EQ(position(), 1000);
}

class ScrollTextTest : public testing::Test, protected support::TestStage {
protected:
    ScrollTextTest() {
        text->setSize(400, 300);
        text->setIsHtml(true);
    }

    support::TraceLog trace;
    std::shared_ptr<ScrollText> text = root().add<ScrollText>();
};

TEST_F(ScrollTextTest, ALinkOpensOnATapWhereItIsDrawnButNotOnADrag) {
    // The line breaks push the link below the view of 300, so its place on screen differs from its
    // place in the text.
    text->setText(std::string(100, '\n') + "<a href='https://a.test'>support</a>");
    text->scrollToPosition(text->maxVerticalScrollPosition());
    const Picture picture = host.screenshot();
    // Black background becomes transparent, so the visible bounds enclose just the drawn text. The
    // copy leaves out the right 100 columns, where a scroll bar could widen them.
    Picture ink(300, 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            ink.setPixel(x, y, picture.pixel(x, y) == 0xFF000000 ? 0 : 0xFFFFFFFF);
    const Point link = ink.visibleBounds().center();

    host.hover(link);
    EXPECT_EQ(engine->cursor(), CursorShape::BUTTON);
    // Ending a drag on the link, or tapping 100 above it, must open nothing.
    host.drag(link + Point{0, 20}, link);
    host.tap(link - Point{0, 100});
    EXPECT_TRUE(host.openedLinks().empty());
    host.tap(link);
    EXPECT_EQ(host.openedLinks(), std::vector<std::string>{"https://a.test"});
}

TEST_F(ScrollTextTest, DamagedAndEndlessTextsAreStillShown) {
    // The parser refuses a cut tag with an Error, so the text has to fall back to showing the
    // source as it is.
    text->setText("cut <a href=");
    EXPECT_EQ(text->plainText(), "cut <a href=");

    // One filler makes a million lines, the other a single word without a place to break.
    for (const char filler : {'\n', 'x'}) {
        text->setText(std::string(1'000'000, filler));
        EXPECT_GT(text->maxVerticalScrollPosition(), 0);
        text->scrollToPosition(text->maxVerticalScrollPosition());
        host.screenshot();
        // A view of 400 by 300 at 4 bytes a pixel takes 480,000 bytes, so the limit allows about
        // eight views but not the whole text.
        EXPECT_LT(engine->stats().textureBytes, 4'000'000u);
    }
}

} // namespace
} // namespace platform
