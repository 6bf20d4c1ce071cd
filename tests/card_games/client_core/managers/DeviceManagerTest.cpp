/*
 * Checks which platform, simulator flag and analytics code follow from a simulated device, how
 * sizes scale with the screen, and when an app in the background ends. Each test builds its own
 * TestApp, and the config is filled in before startManagers. The last test uses no app and drives
 * the life cycle of ConfigManager by hand.
 */
#include "card_games/client_core/managers/DeviceManager.h"

#include "card_games/client_core/managers/ConfigManager.h"
#include "support/Expect.h"
#include "support/TestApp.h"

namespace qrn::card_games::client_core {
namespace {

using platform::SimulatedDevice;

TEST(DeviceManager, TellsTheDeviceAndPicksItsSettings) {
    const struct {
        SimulatedDevice device;
        bool amazonBuild;
        std::string_view platform;
        bool isSim;
        std::optional<std::string> analyticsCode;
    } cases[] = {
        {SimulatedDevice::NONE, false, "ios", true, std::nullopt},
        {SimulatedDevice::IOS, false, "ios", false, "I"},
        {SimulatedDevice::IOS, true, "ios", false, "Z"},
        {SimulatedDevice::ANDROID, false, "android", false, "A"},
        {SimulatedDevice::ANDROID, true, "amazon", false, "Z"},
    };
    // The amazon flag changes the platform name only on Android, from "android" to "amazon", while
    // its code "Z" is expected on iOS as well.
    for (const auto& each : cases) {
        support::TestApp app({.device = each.device});
        app.config().amazon = each.amazonBuild;
        app.config().analyticsCodes = {"A", "I", "Z"};
        app.startManagers();
        EXPECT_EQ(DeviceManager::platform(), each.platform);
        EXPECT_EQ(DeviceManager::isSim(), each.isSim);
        EXPECT_EQ(ConfigManager::instance().analyticsCode(), each.analyticsCode);
    }
}

TEST(DeviceManager, ScalesByTheHeight) {
    support::TestApp app;
    app.startManagers();
    EXPECT_EQ(DeviceManager::scaleFactor(), 0.5);
    // Half of 12 would be 6, but 10 is expected, so small text does not shrink with the factor all
    // the way.
    EXPECT_EQ(DeviceManager::scaledFontSize(12), 10);

    app.host().resize(1920, 1080);
    EXPECT_EQ(DeviceManager::fullScreenWidth(), 1920);
    EXPECT_EQ(DeviceManager::scaledFontSize(50), 35);
}

TEST(DeviceManager, OnlyAndroidEndsAfterFiveMinutesInTheBackground) {
    for (const auto device : {SimulatedDevice::ANDROID, SimulatedDevice::IOS}) {
        support::TestApp app({.device = device});
        app.startManagers();
        app.host().deactivate();
        app.advance(299'000);
        app.host().activate();
        app.host().deactivate();
        // The first stay of 299,000 ms must not count towards the second. Together they last
        // 598,999 ms, yet the exit is due only when the second stay alone reaches 300,000 ms.
        app.advance(299'999);
        EXPECT_FALSE(app.host().exitCode());
        app.advance(1);
        EXPECT_EQ(app.host().exitCode(),
                  device == SimulatedDevice::ANDROID ? std::optional(0) : std::nullopt);
    }
}

TEST(Manager, IsInitializedOnceBeforeUse) {
    EXPECT_EQ(support::errorOf([] { ConfigManager::initialize(); }),
              "You must provide a configuration object.");
    EXPECT_EQ(support::errorOf(ConfigManager::instance), "ConfigManager must be initialized before use.");
    ConfigManager::initialize(Configuration());
    EXPECT_EQ(support::errorOf([] { ConfigManager::initialize(Configuration()); }),
              "ConfigManager already initialized.");
    // A second initialize throws, so the instance has to go before a later test in this process
    // can start its own managers.
    tearDownManagers();
    EXPECT_FALSE(ConfigManager::isInitialized());
}

} // namespace

} // namespace qrn::card_games::client_core
