#pragma once

#include <string>

namespace platform {

// What the host knows about the device that it runs on.
struct Capabilities {
    // "Linux 6.1.0"; on iOS it begins with "iPhone".
    std::string os;
    // The platform's three letters and the runtime's version, "LNX 2,26,5"; on Android it begins with "AND".
    std::string version;
    std::string manufacturer;
    std::string cpuArchitecture;
    double screenDpi = 96;
    int screenResolutionX = 0;
    int screenResolutionY = 0;
    double pixelAspectRatio = 1;
    // False on a phone or tablet, real or simulated.
    bool isDesktop = true;

    // A desktop counts as a tablet; otherwise the screen's physical size decides.
    bool isTablet() const;
    // All of the above on one line, for error reports.
    std::string summary() const;
};

// The kinds of device that a host can pretend to be.
enum class SimulatedDevice { NONE, IOS, ANDROID, AMAZON };

// `actual` as that kind of device would report it. The screen stays the same.
Capabilities simulate(SimulatedDevice device, Capabilities actual);

} // namespace platform
