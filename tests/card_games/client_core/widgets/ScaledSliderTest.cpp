/*
 * Taps and drags the pictures of a slider on a running stage, then checks the values it reports
 * and where its parts lie. The fixture listens on the stage and not on the slider, so a value
 * reaches the heard list only if its change event bubbles up.
 */
#include "card_games/client_core/widgets/ScaledSlider.h"

#include "platform/display/DisplayEngine.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace qrn::card_games::client_core {
namespace {

class ScaledSliderTest : public testing::Test {
protected:
    ScaledSliderTest() {
        app.start();
        const auto& stage = platform::DisplayEngine::current().stage();
        slider = stage->add<ScaledSlider>(100, 1000);
        slider->populate();
        listener =
            stage->addEventListener(platform::Event::CHANGE, [this] { heard.push_back(slider->value()); });
    }

    support::TestApp app;
    std::shared_ptr<ScaledSlider> slider;
    std::vector<double> heard;
    platform::Subscription listener;
};

TEST_F(ScaledSliderTest, TheButtonsStepWithinTheRangeAndEveryChangeBubbles) {
    slider->setValue(95);
    app.tapPicture(ScaledSlider::PLUS_UP);
    // The first tap takes 95 to 100. The second finds the value at the end of its range and adds
    // no entry to the list.
    app.tapPicture(ScaledSlider::PLUS_UP);
    slider->setValue(5);
    app.tapPicture(ScaledSlider::MINUS_UP);
    EXPECT_EQ(heard, (std::vector<double>{95, 100, 5, 0}));

    heard.clear();
    slider->setMinimum(1);
    slider->setMaximum(9);
    slider->setIncrement(1);
    app.tapPicture(ScaledSlider::PLUS_UP);
    app.host().drag(app.picture(ScaledSlider::THUMB)->globalBounds().center(), {1020, 50});
    // The value was 0 when the minimum became 1, so index 0 holds that correction and index 1 the
    // tap: 1 + 1 = 2.
    EXPECT_EQ(heard.at(1), 2);
    EXPECT_EQ(heard.back(), 9);
}

TEST_F(ScaledSliderTest, ThePartsShareOneCentreLine) {
    const auto minus = app.picture(ScaledSlider::MINUS_UP)->globalBounds();
    const auto bar = app.picture(ScaledSlider::SLIDER_BAR)->globalBounds();
    const auto plus = app.picture(ScaledSlider::PLUS_UP)->globalBounds();

    EXPECT_NEAR(minus.height, 60, 0.01);
    EXPECT_NEAR(bar.height, 20, 0.01);
    EXPECT_NEAR(minus.center().y, bar.center().y, 0.01);
    EXPECT_NEAR(bar.left() - minus.right(), 50, 0.01);
    EXPECT_NEAR(bar.width, 940 - minus.width - plus.width, 0.01);
}

} // namespace
} // namespace qrn::card_games::client_core
