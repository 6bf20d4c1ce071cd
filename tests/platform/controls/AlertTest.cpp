/*
 * Checks alerts on a simulated stage, where taps, resizes and the passing of time are driven by
 * the test. Alerts stack up: Alert::showing() lists the open ones, and the newest takes the taps.
 */
#include "platform/controls/Alert.h"

#include "platform/controls/PushButton.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class AlertTest : public testing::Test, protected support::TestStage {
protected:
    // What is drawn over the shade.
    static Rectangle sheetOf(const Alert& alert) { return alert.children().back()->globalBounds(); }
};

TEST_F(AlertTest, BlocksWhatIsBelowUntilAButtonClosesIt) {
    engine->stage()->setColor(0x3F7F4F);
    std::string log;
    const auto below = root().add<PushButton>("Below");
    below->addEventListener(Event::TRIGGERED, [&] { log += "below "; }).detach();
    const auto first = Alert::show("First", "Stays.", {{"Continue"}});
    const auto second =
        Alert::show("Continue game?", "You have a previous game that you can continue.",
                    {{"Continue Game", [&] { log += "continue "; }},
                     {"New Game", [&] { log += "new of " + std::to_string(Alert::showing().size()); }}});
    loop.advance(500);
    host.saveScreenshot("alert");

    // This tap must leave no trace in the log, because the alerts lie over the button. The same
    // tap works below, once both are closed.
    host.tap(*below);
    host.tap(*second->buttons()[1]);
    EXPECT_EQ(log, "new of 1");
    EXPECT_EQ(Alert::showing(), std::vector{first});

    host.tap(*first->buttons()[0]);
    host.tap(*below);
    EXPECT_EQ(log, "new of 1below ");
}

TEST_F(AlertTest, ClosesWithItsOwner) {
    const auto scene = root().add<Sprite>();
    Alert::show("Owned", "", {{"Continue"}}, scene.get());
    const auto free = Alert::show("Free", "");

    // Disposing of the owner closes its alert, and an alert for an owner already disposed of does
    // not appear at all. The one without an owner stays.
    scene->dispose();
    Alert::show("Too late", "", {{"Continue"}}, scene.get());
    EXPECT_EQ(Alert::showing(), std::vector{free});
}

TEST_F(AlertTest, AnyTextStaysOnScreenThroughAResize) {
    // The 300 letters offer no space to break at, and the 200 lines are more than the stage can
    // hold.
    std::string trace = "We're sorry, but the game broke.\n\n\n" + std::string(300, 'x');
    for (int line = 0; line < 200; ++line)
        trace += "\n    at some::deeply::nested<function>(int, double) in Source.cpp:" + std::to_string(line);
    const auto alert = Alert::show(std::string(80, 'W'), trace, {{"Continue"}});
    EXPECT_TRUE((Rectangle{0, 0, 1024, 768}).contains(sheetOf(*alert)));

    // The new stage is wider but lower, so the sheet has to be laid out again: centred on 640,
    // half of 1280, with its button still within reach.
    host.resize(1280, 560);
    loop.advance(500);
    host.saveScreenshot("alert-long");
    EXPECT_TRUE((Rectangle{0, 0, 1280, 560}).contains(sheetOf(*alert)));
    EXPECT_NEAR(sheetOf(*alert).center().x, 640, 1);
    host.tap(*alert->buttons()[0]);
    EXPECT_TRUE(Alert::showing().empty());
}

TEST_F(AlertTest, WithoutButtonsItIsDrawnAtOnce) {
    const auto alert = Alert::show("Ooops...", "We're sorry, but the game broke.");
    const Rectangle sheet = sheetOf(*alert);
    // The loop has not been advanced since show, so the sheet must already be visible. The pixel
    // lies 45 to the right of its left edge, halfway down, and a high green value means light
    // paper.
    const Pixel paper =
        host.screenshot().pixel(static_cast<int>(sheet.x + 45), static_cast<int>(sheet.center().y));
    EXPECT_GT(greenOf(paper), 0xD0u);
}

} // namespace
} // namespace platform
