/*
 * Sends pointer and wheel input to the engine and checks which objects hear of it, when a button
 * triggers and what it looks like. The fixture holds a panel with one button, which covers 10 to
 * 50 both ways, and counts the triggers that arrive at the root. Input goes in through the engine,
 * as from a real pointer, and its effects are read from logs, the tap count, the cursor or the
 * drawn pixels.
 */
#include "DisplayFixture.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/WheelEvent.h"

namespace platform {
namespace {

using enum TouchPhase;

struct TouchTest : DisplayFixture {
    TouchTest() {
        button->setPosition(10, 10);
        listeners += root().addEventListener(Event::TRIGGERED, [this] { ++taps; });
    }

    // Logs the initial of each phase, and a dash for an event that does not concern the object.
    void watch(DisplayObject& object, std::string& log) {
        // Object and log are captured by reference, so both must last as long as input is sent.
        listeners += object.addEventListener(
            TouchEvent::TOUCH,
            [&object, &log](TouchEvent& event) {
                const Touch* touch = event.touchOn(object);
                // The string is indexed by the phase, so its letters must keep the order of the
                // enumerators.
                log += touch != nullptr ? "HBME"[static_cast<int>(touch->phase)] : '-';
            });
    }

    void input(TouchPhase phase, double x = 20, double y = 20) { engine->pointerInput(phase, {x, y}); }

    // The panel must be declared before the button, whose initialiser uses it.
    std::shared_ptr<Sprite> panel = root().add<Sprite>();
    std::shared_ptr<Button> button = panel->add<Button>(plain(40, 40, RED));
    Subscriptions listeners;
    int taps = 0;
};

TEST_F(TouchTest, ATouchStaysWithTheObjectOnWhichItBegan) {
    const auto neighbour = panel->add<Quad>(40, 40);
    neighbour->setX(100);
    std::string onButton, onNeighbour, onPanel;
    watch(*button, onButton);
    watch(*neighbour, onNeighbour);
    watch(*panel, onPanel);
    input(HOVER, 110);
    input(BEGAN);
    input(MOVED, 110);
    input(ENDED, 110);
    input(HOVER, 190);
    // The neighbour hears one dash when the press goes to the button, and nothing while the held
    // touch passes over it.
    EXPECT_EQ(onNeighbour, "H-");
    EXPECT_EQ(onButton, "BME-");
    EXPECT_EQ(onPanel, "HBME-");
}

TEST_F(TouchTest, AContainerKeepsATouchWhenItReplacesThePressedChild) {
    std::string onPanel;
    watch(*panel, onPanel);
    input(BEGAN);
    panel->removeChildren();
    input(ENDED);
    EXPECT_EQ(onPanel, "BE");
    EXPECT_EQ(taps, 0);
    // The button is off the stage by now, yet it must not stay pressed.
    EXPECT_EQ(button->state(), ButtonState::UP);
}

TEST_F(TouchTest, AButtonTriggersOnlyForAPressThatIsSeenThrough) {
    // The button ends at 50 and a press may stray 50 further, so 100 still counts. At 101 it is
    // lost, and coming back does not revive it. The last case leaves the button disabled, so cases
    // that need it must come earlier.
    const std::vector<std::pair<std::function<void()>, int>> interruptions{
        {[&] { input(MOVED, 100); }, 1},
        {[&] { input(MOVED, 101), input(MOVED, 20); }, 0},
        {[&] { engine->cancelPointer(); }, 0},
        {[&] { engine->captureTouch(*panel); }, 0},
        {[&] { button->setEnabled(false), button->setEnabled(true); }, 0},
        {[&] { button->setEnabled(false), input(BEGAN); }, 0},
    };
    for (std::size_t i = 0; i < interruptions.size(); ++i) {
        taps = 0;
        input(BEGAN);
        interruptions[i].first();
        input(ENDED);
        EXPECT_EQ(taps, interruptions[i].second) << i;
    }
}

TEST_F(TouchTest, AButtonShowsItsStateAndKeepsItsSize) {
    input(BEGAN);
    // Pressed, the button is drawn at nine tenths about its centre: 40 becomes 36, with 2 free on
    // each side. Its bounds ignore this.
    EXPECT_EQ(litArea(), (Rectangle{12, 12, 36, 36}));
    EXPECT_EQ(button->bounds(), (Rectangle{10, 10, 40, 40}));
    button->setDownState(plain(20, 20, GREEN));
    // A down state of its own is stretched to the full 40 and not shrunk, so even the last pixel
    // is green.
    EXPECT_TRUE(shows(49, 49, GREEN));
    input(ENDED);
    EXPECT_TRUE(shows(49, 49, RED));
    input(HOVER);
    EXPECT_FALSE(engine->needsRender());
    button->setEnabled(false);
    EXPECT_TRUE(shows(49, 49, 0x800000));
}

TEST_F(TouchTest, TheCursorFollowsWhatIsUnderThePointerNow) {
    input(HOVER);
    EXPECT_EQ(engine->cursor(), CursorShape::BUTTON);
    // No input follows the first hover, so the cursor must be worked out anew from the last known
    // position.
    button->setEnabled(false);
    EXPECT_EQ(engine->cursor(), CursorShape::ARROW);
    panel->setCursor(CursorShape::TEXT);
    EXPECT_EQ(engine->cursor(), CursorShape::TEXT);
    panel->dispose();
    EXPECT_EQ(engine->cursor(), CursorShape::ARROW);
}

TEST_F(TouchTest, AHandlerMayDisposeTheSceneThatIsTouched) {
    const std::weak_ptr<Button> watched = button;
    listeners += button->addEventListener(Event::TRIGGERED, [this] {
        button.reset();
        // The member is emptied before dispose runs, while the button's own event is still being
        // handled. A second trigger would find a null panel, so the later presses must reach
        // nothing.
        std::exchange(panel, nullptr)->dispose();
    });
    for (const TouchPhase phase : {BEGAN, ENDED, HOVER, BEGAN, ENDED})
        input(phase);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(litArea(), Rectangle{});
}

TEST_F(TouchTest, TheWheelBubblesFromWhatIsUnderThePointer) {
    double notches = 0;
    listeners +=
        panel->addEventListener(WheelEvent::WHEEL, [&](WheelEvent& event) { notches += event.notches; });
    engine->wheelInput(2, {20, 20});
    engine->wheelInput(5, {150, 20});
    EXPECT_EQ(notches, 2);
}

} // namespace
} // namespace platform
