#pragma once

#include "platform/host/ApplicationDescriptor.h"
#include "platform/host/Capabilities.h"

#include <variant>

namespace platform {

struct WindowOptions {
    // The layouts' smallest fonts are no longer in proportion below this.
    static constexpr int MIN_WIDTH = 480;
    static constexpr int MIN_HEIGHT = 360;

    // With 0, the window is 4:3 and fits the desktop.
    int width = 0;
    int height = 0;
    bool fullscreen = false;
};

// What the command line asks for.
struct DesktopOptions {
    WindowOptions window = {};
    SimulatedDevice simulatedDevice = SimulatedDevice::NONE;
};

// The options, or the text to print for --help and --version. Throws an Error of one line for a command
// line that makes no sense.
std::variant<DesktopOptions, std::string> parseCommandLine(int argc, const char* const* argv,
                                                           const ApplicationDescriptor& descriptor);

} // namespace platform
