/*
 * Tries out the small widgets in a fully started game, with input, clock and sound supplied by the
 * test app. The fixture hides the game's scene and clears its animations, then gives the widgets a
 * layer of their own. Tests act through taps and by advancing time in milliseconds, and then look
 * at what is visible, what was called and whether the shared juggler is still animating.
 */
#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/effects/Firework.h"
#include "card_games/client_core/effects/Fireworks.h"
#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/managers/JuggleManager.h"
#include "card_games/client_core/managers/SoundManager.h"
#include "card_games/client_core/widgets/AlertPopup.h"
#include "card_games/client_core/widgets/MuteButton.h"
#include "card_games/client_core/widgets/NewsButton.h"
#include "card_games/client_core/widgets/Spinner.h"
#include "card_games/hearts_core/EmbeddedAssets.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/MovieClip.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace qrn::card_games::client_core {
namespace {

// Widgets on a layer of their own, in the started game with its scene put out of the way.
class BasicWidgets : public testing::Test {
protected:
    BasicWidgets() {
        app.start();
        const auto& root = Bootstrap::displayEngine().root();
        root->childAt(0)->setVisible(false);
        // Leftover animations of the scene would make isAnimating true and spoil the checks made
        // on it below.
        JuggleManager::juggler().removeAll();
        layer = root->add<Layer>();
    }

    support::TestApp app;
    // Declared after the app, so it is released before the app is torn down.
    std::shared_ptr<Layer> layer;
};

TEST_F(BasicWidgets, AContainerButtonForgivesThirtyPixels) {
    const auto face = std::make_shared<platform::Quad>(100, 100);
    const auto button = layer->add<ContainerButton>(face);
    int taps = 0;
    // Listening on the layer, not on the button, relies on the event bubbling up to the parent.
    const auto listener = layer->addEventListener(platform::Event::TRIGGERED, [&] { ++taps; });
    // The finger leaves and comes back before it lifts, so the release itself is always on the
    // button. Only the farthest point reached decides whether it counts as a tap.
    const auto strayTo = [&](double x) {
        app.host().press({50, 50});
        app.host().moveTo({x, 50});
        app.host().moveTo({50, 50});
        app.host().release({50, 50});
        return std::exchange(taps, 0);
    };

    // The button ends at 100, so 130 is just within the margin of 30 pixels and 131 is beyond it.
    // Once that far out, coming back does not revive the tap.
    EXPECT_EQ(strayTo(130), 1);
    EXPECT_EQ(strayTo(131), 0);

    button->setDownStateScale(0.9);
    app.host().press({50, 50});
    EXPECT_EQ(face->scaleX(), 0.9);
    // Disabling the button in mid-press has to undo the pressed look at once, since a disabled
    // button no longer answers the release.
    button->setEnabled(false);
    EXPECT_EQ(face->scaleX(), 1);
    app.host().release({50, 50});
    EXPECT_EQ(strayTo(50), 0);
}

TEST_F(BasicWidgets, TheMuteButtonFollowsTheSoundWhoeverSwitchesIt) {
    layer->add<MuteButton>();
    app.tapPicture("shared/mute");
    EXPECT_TRUE(SoundManager::instance().muted());
    EXPECT_TRUE(app.picture("shared/unmute"));
    // Switched without touching the button, whose picture has to follow the sound manager's state.
    SoundManager::instance().toggleMute();
    EXPECT_TRUE(app.picture("shared/mute"));
}

TEST_F(BasicWidgets, TheNewsButtonAnimatesWhileActiveAndLeavesTheClock) {
    const auto button = layer->add<NewsButton>();
    EXPECT_TRUE(app.visible<platform::MovieClip>().empty());
    button->setActive(true);
    app.advance(200);
    EXPECT_GT(app.visible<platform::MovieClip>().at(0)->currentFrame(), 0);
    button->dispose();
    // A clip left on the shared juggler would keep it animating after its button is gone.
    EXPECT_FALSE(JuggleManager::juggler().isAnimating());
    // An unknown name gives a clip without frames instead of a null pointer.
    EXPECT_EQ(AssetManager::instance().getAnimation("no such stem")->numFrames(), 0);
}

TEST_F(BasicWidgets, AnAlertOpensAndClosesByItself) {
    std::string calls;
    const auto alert = layer->add<AlertPopup>("Received cards...",
                                              AlertOptions{.duration = 1,
                                                           .openCallback = [&] { calls += "open "; },
                                                           .closeCallback = [&] { calls += "close "; }});
    // At 999 ms the alert is open and fully visible. By 2,899 ms the close callback has run but
    // the popup still exists, and by 3,099 ms it has removed itself from the layer.
    app.advance(999);
    EXPECT_EQ(calls, "open ");
    EXPECT_EQ(alert->alpha(), 1);
    app.advance(1900);
    EXPECT_EQ(calls, "open close ");
    EXPECT_FALSE(alert->isDisposed());
    app.advance(200);
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(BasicWidgets, AnAlertThatIsClosedAtOnceNeverOpens) {
    // Without a duration only close can end this alert. Its open callback fails the test, so an
    // opening that was already under way must be called off.
    const auto alert = layer->add<AlertPopup>(
        "Waiting", AlertOptions{.duration = AlertOptions::UNTIL_CLOSED, .openCallback = [] { FAIL(); }});
    alert->close();
    app.advance(500);
    EXPECT_EQ(alert->alpha(), 0);
    app.advance(2000);
    EXPECT_TRUE(alert->isDisposed());
}

TEST_F(BasicWidgets, TheSpinnerShowsAfterASecondAndNeverCountsAsBusy) {
    const auto spinner = layer->add<Spinner>(AssetManager::texture("shared/spinner"));
    // The second round shows that stop resets the delay: the picture has to be hidden again 900 ms
    // after the new start.
    for (int round = 0; round < 2; ++round) {
        spinner->start();
        app.advance(900);
        EXPECT_FALSE(app.picture("shared/spinner"));
        app.advance(700);
        EXPECT_TRUE(app.picture("shared/spinner"));
        // The spinner turns without counting as an animation, so code that waits for the juggler
        // to come to rest is not held up by it.
        EXPECT_FALSE(JuggleManager::juggler().isAnimating());
        spinner->stop();
    }
}

TEST_F(BasicWidgets, FireworksBurstInTurnUntilStopped) {
    Fireworks fireworks(*layer, platform::XmlElement::parse(hearts_core::EmbeddedAssets::fireworksPex()),
                        AssetManager::texture("result_scene/fireworks"), {.soundName = "fireworksburst"});
    fireworks.start();
    // Time enough for three bursts. The five seconds after the stop would reveal a fourth.
    app.advance(3 * 700);
    fireworks.stop();
    app.advance(5000);

    const auto bursts = app.visible<Firework>();
    ASSERT_EQ(bursts.size(), 3U);
    // Positions are fractions of the 1024 by 768 screen: 0.6 across is 614.4 and 0.2 down is
    // 153.6.
    EXPECT_DOUBLE_EQ(bursts[1]->x(), 0.6 * 1024);
    EXPECT_DOUBLE_EQ(bursts[1]->y(), 0.2 * 768);
    EXPECT_EQ(app.host().audio().playedNames(), std::vector<std::string>(3, "fireworksburst"));
}

} // namespace

} // namespace qrn::card_games::client_core
