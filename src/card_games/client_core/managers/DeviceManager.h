#pragma once

#include "card_games/client_core/events/ProcEvent.h"
#include "card_games/client_core/managers/Manager.h"
#include "platform/runtime/Timer.h"

#include <optional>
#include <string>

namespace platform {
class KeyboardEvent;
}

namespace qrn::card_games::client_core {

// Tells what the device is and how much layouts are scaled for its screen. It hands the back key to the
// current scene, and announces the background and the return from it as a ProcEvent.
class DeviceManager : public Manager<DeviceManager> {
public:
    static constexpr std::string_view NAME = "DeviceManager";

    // Layouts are drawn for this size and scaled by the height alone.
    static constexpr double STANDARD_WIDTH = 2048;
    static constexpr double STANDARD_HEIGHT = 1536;
    static constexpr int MINIMUM_FONT_SIZE = 10;

    // The seconds in the background after which the application ends on Android.
    static constexpr double DEATH_TIMEOUTH = 300;

    explicit DeviceManager(SingletonBlocker);

    static bool isIos();
    static bool isAndroid();
    static bool isSim();
    static bool isTablet();
    static bool isPhone() { return !isTablet(); }

    // The key of the configuration's per-build sections: "android", "amazon" or "ios".
    static std::string_view platform();

    static double fullScreenWidth();
    static double fullScreenHeight();
    static double scaleFactor();
    static double scaled(double designPixels) { return designPixels * scaleFactor(); }
    static int scaledFontSize(int fontSize);

    // This client collects no identifiers of the device.
    std::optional<std::string> deviceId() const { return std::nullopt; }
    std::optional<std::string> vendorId() const { return std::nullopt; }
    std::optional<std::string> adId() const { return std::nullopt; }

protected:
    void onDispose() override;

private:
    void host_keyDown(platform::KeyboardEvent& event);
    void host_activate();
    void host_deactivate();

    platform::Timer _deathTimer;
};

} // namespace qrn::card_games::client_core
