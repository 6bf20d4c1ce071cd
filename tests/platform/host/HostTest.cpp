/*
 * Checks the host through its public calls: fitting the stage into a window, the back key, opening
 * links, drawing frames and posing as another device. The stage tests build their own TestStage,
 * act on its host and read back what the host counted or recorded. In the frame test a clock is
 * moved by hand, so the number of failing frames is exact.
 */
#include "platform/host/Host.h"

#include "platform/display/Quad.h"
#include "platform/host/Letterbox.h"
#include "platform/runtime/Error.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Host, KeepsTheStageBetweenFourToThreeAndTwentyOneToNine) {
    EXPECT_EQ(letterbox(1920, 1080).stageArea, (Rectangle{0, 0, 1920, 1080}));
    // Too tall a window gets bars above and below: 800 wide at 4:3 gives a height of 600, and the
    // 400 left over are halved into y = 200.
    EXPECT_EQ(letterbox(800, 1000).stageArea, (Rectangle{0, 200, 800, 600}));
    // Too wide a window gets bars at the sides: 900 high at 21:9 gives a width of 2100, and the
    // 900 left over are halved into x = 450.
    EXPECT_EQ(letterbox(3000, 900).stageArea, (Rectangle{450, 0, 2100, 900}));
}

TEST(Host, TheBackKeyDeactivatesUnlessItIsUsed) {
    support::TestStage stage;
    int deactivations = 0;
    stage.host
        .addEventListener(
            Host::DEACTIVATE, [&] { ++deactivations; })
        .detach();
    // While this subscription lives, the key press counts as used, so the first press must not
    // deactivate.
    Subscription user = stage.host.addEventListener(KeyboardEvent::KEY_DOWN,
                                                    [](KeyboardEvent& event) { event.preventDefault(); });

    stage.host.pressBack();
    EXPECT_EQ(deactivations, 0);
    user.cancel();
    stage.host.pressBack();
    stage.host.pressBack();
    // Two unused presses give one event, since a host that is already inactive does not deactivate
    // again.
    EXPECT_EQ(deactivations, 1);
}

TEST(Host, OpensOnlyWebAndMailAddresses) {
    support::TestStage stage;
    const std::vector<std::string> good{"https://a.test/?q=$(id);x", "HTTP://a.test", "mailto:help@a.test"};
    for (const std::string& address : good)
        EXPECT_TRUE(stage.host.openLink(address));
    // Refused are local paths, other schemes, option-like text, an embedded line break and the
    // empty address. None may show up among the opened links either.
    for (const char* address :
         {"file:///etc/passwd", "/bin/sh", "--help", "javascript:x", "https://a\nb", ""})
        EXPECT_FALSE(stage.host.openLink(address)) << address;
    EXPECT_EQ(stage.host.openedLinks(), good);
}

TEST(Host, FramesAreStillDrawnWhileAnAnimationKeepsFailing) {
    struct Broken : Animatable {
        void advanceTime(double) override { throw Error("broken"); }
    };
    support::TestStage stage;
    int errors = 0;
    const auto handler = stage.loop.loop().handleUncaughtErrors([&](const UncaughtError&) { ++errors; });
    stage.host.setFrameRate(30);
    stage.host.setDrawsFrames(true);
    stage.engine->juggler().add(std::make_shared<Broken>());
    stage.root().add<Quad>(10, 10);

    // The failing animation throws once per frame, so three errors mean that the loop kept
    // scheduling frames after the first one.
    stage.loop.advance(90);
    EXPECT_EQ(errors, 3);
    EXPECT_EQ(stage.engine->stats().frames, 1u);
}

TEST(Host, ASimulatedDeviceIsRecognisableAndMayBeAPhone) {
    const Capabilities desktop{.os = "Linux",
                               .version = "LNX 2,1",
                               .screenDpi = 400,
                               .screenResolutionX = 1920,
                               .screenResolutionY = 1080};
    // At 400 dpi the screen is only 4.8 by 2.7 inches, yet the desktop counts as a tablet. The
    // same figures under a simulated Android make a phone.
    EXPECT_TRUE(desktop.isTablet());
    EXPECT_TRUE(simulate(SimulatedDevice::IOS, desktop).os.starts_with("iPhone"));
    EXPECT_EQ(simulate(SimulatedDevice::AMAZON, desktop).version, "AND 2,1");
    EXPECT_FALSE(simulate(SimulatedDevice::ANDROID, desktop).isTablet());
}

} // namespace
} // namespace platform
