/*
 * Drives sliders, switches, radio buttons, progress bars and layout groups through a simulated
 * host and checks the state or the pixels they end in. The tests put controls under root(), send
 * touches in stage coordinates through host, and let time pass with loop where two gestures must
 * stay apart. One counter in the fixture adds up the change events of the watched controls, so a
 * test can also tell that nothing was announced.
 */
#include "platform/controls/Label.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/Slider.h"
#include "platform/controls/ToggleSwitch.h"
#include "platform/display/Quad.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class ControlsTest : public testing::Test, protected support::TestStage {
protected:
    void countChangesOf(Control& control) {
        // The listener points at the fixture, so a watched control must not announce a change once
        // the fixture is gone.
        control
            .addEventListener(
                Event::CHANGE, [this] { ++changes; })
            .detach();
    }

    int changes = 0;
};

TEST_F(ControlsTest, ASliderFollowsTheTouchInWholeSteps) {
    const auto slider = root().add<Slider>();
    slider->setSize(440, 40);
    slider->setMinimum(1);
    slider->setMaximum(9);
    countChangesOf(*slider);

    host.tap({38, 20});
    EXPECT_EQ(changes, 0) << "taking the thumb by its edge does not move it";
    // 230 lies 10 right of the middle of the 440 wide slider, yet gives exactly 5, the middle of 1
    // to 9, because values snap to whole steps. The drag then ends far outside and stops at the
    // maximum.
    host.tap({230, 20});
    EXPECT_EQ(slider->value(), 5);
    host.drag({220, 20}, {900, 300});
    EXPECT_EQ(slider->value(), 9);
    host.hover({20, 20});
    EXPECT_EQ(slider->value(), 9);

    slider->setValue(2.6);
    EXPECT_EQ(slider->value(), 3);
    // NaN fails every comparison, so a plain range check could let it through; the slider has to
    // fall back to its minimum.
    slider->setValue(std::nan(""));
    EXPECT_EQ(slider->value(), 1);
}

TEST_F(ControlsTest, ASwitchTurnsByATapOrByADragPastItsMiddle) {
    const auto toggle = root().add<ToggleSwitch>();
    toggle->setSize(200, 100);
    countChangesOf(*toggle);

    host.tap(*toggle);
    EXPECT_TRUE(toggle->isSelected());
    loop.advance(500);
    // The middle of the switch is at 100: a drag that ends at 120 leaves it on, one that ends at
    // 80 turns it off.
    host.drag({150, 50}, {120, 50});
    EXPECT_TRUE(toggle->isSelected());
    loop.advance(500);
    host.drag({150, 50}, {80, 50});
    EXPECT_FALSE(toggle->isSelected());

    // Losing activation between press and release cancels the gesture, so the count stays at 2,
    // from the first tap and the second drag.
    host.press({50, 50});
    host.deactivate();
    host.release({50, 50});
    EXPECT_EQ(changes, 2);
}

TEST_F(ControlsTest, AtMostOneRadioButtonOfAGroupIsOn) {
    const auto group = std::make_shared<RadioGroup>();
    const auto first = root().add<RadioButton>(group);
    const auto second = root().add<RadioButton>(group);
    second->setX(100);
    first->setSelected(true);
    countChangesOf(*first);
    countChangesOf(*second);

    host.tap(*second);
    host.tap(*second);
    EXPECT_FALSE(first->isSelected());
    EXPECT_TRUE(second->isSelected());
    // One event from the button that went on and one from the button that went off; the second tap
    // on a selected button adds none.
    EXPECT_EQ(changes, 2);

    first->setSelected(false);
    EXPECT_EQ(group->selected(), second.get());
    second->dispose();
    EXPECT_EQ(group->selected(), nullptr);
}

TEST_F(ControlsTest, AProgressBarIsFilledUpToItsValue) {
    const auto bar = root().add<ProgressBar>();
    bar->setSize(400, 40);
    bar->setMinimum(1);
    bar->setMaximum(13);
    bar->setValue(4);

    // The filled share is (4 - 1) / (13 - 1), a quarter of 400, so the edge lies at 100 and the
    // samples sit 3 pixels to either side.
    const Picture picture = host.screenshot();
    EXPECT_GT(redOf(picture.pixel(97, 20)), 0x80u);
    EXPECT_LT(redOf(picture.pixel(103, 20)), 0x60u);
}

TEST_F(ControlsTest, AGroupLinesUpItsItemsWhateverTheirPivots) {
    const auto group = root().add<LayoutGroup>(Layout{.gap = 5, .padding = {.left = 10, .top = 20}});
    const auto centred = std::make_shared<Quad>(30, 40);
    centred->alignPivot();
    const auto label = std::make_shared<Label>("Loading...");
    group->addItem(centred);
    group->addSpace(7, 0);
    group->addItem(label);

    EXPECT_EQ(centred->bounds(), (Rectangle{10, 20, 30, 40}));
    // 10 of padding + 30 of quad + 5 of gap + 7 of space + 5 of gap = 57. The centred pivot of the
    // quad must not shift it.
    EXPECT_EQ(label->position(), (Point{57, 20}));
    EXPECT_EQ(group->bounds(), (Rectangle{0, 0, 57 + label->width(), 60}));
}

} // namespace
} // namespace platform
