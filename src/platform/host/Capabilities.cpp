/*
 * Classifies and describes the device, and can dress up its description as that of another one.
 */
#include "platform/host/Capabilities.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform {
namespace {

// The shorter side of a seven-inch tablet measures 3.4 inches and more, that of a phone less.
constexpr double TABLET_SHORT_SIDE_INCHES = 3.4;

} // namespace

// Using the shorter side makes the answer independent of rotation. At 320 dpi the limit is 1088
// pixels: 1200x1920 is a tablet, 1080x2340 is not.
bool Capabilities::isTablet() const {
    return isDesktop ||
           std::min(screenResolutionX, screenResolutionY) >= TABLET_SHORT_SIDE_INCHES * screenDpi;
}

std::string Capabilities::summary() const {
    return fmt::format("os={}; runtime={}; make={}; arch={}; resolution={}x{}; dpi={}; ratio={}", os, version,
                       manufacturer, cpuArchitecture, screenResolutionX, screenResolutionY, screenDpi,
                       pixelAspectRatio);
}

Capabilities simulate(SimulatedDevice device, Capabilities actual) {
    if (device == SimulatedDevice::NONE)
        return actual;
    const bool isIos = device == SimulatedDevice::IOS;
    actual.os = isIos ? "iPhone OS (simulated)" : "Android (simulated)";
    // Swaps only what precedes the first space and keeps the number; without a space the whole
    // text is replaced.
    actual.version.replace(0, actual.version.find(' '), isIos ? "IOS" : "AND");
    actual.manufacturer = device == SimulatedDevice::AMAZON ? "Simulated Amazon device" : "Simulated device";
    // From here on isTablet goes by the real screen.
    actual.isDesktop = false;
    return actual;
}

} // namespace platform
