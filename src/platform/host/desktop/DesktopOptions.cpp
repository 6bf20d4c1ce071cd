/*
 * Turns the command line into DesktopOptions with CLI11, or into the text that --help and
 * --version ask for. The options' callbacks write straight into the result while the parser runs,
 * and problems leave as an Error with a one-line message.
 */
#include "platform/host/desktop/DesktopOptions.h"

#include "platform/graphics/Picture.h"
#include "platform/runtime/Error.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include <charconv>

namespace platform {
namespace {

const std::map<std::string, SimulatedDevice> DEVICES{{"ios", SimulatedDevice::IOS},
                                                     {"android", SimulatedDevice::ANDROID},
                                                     {"amazon", SimulatedDevice::AMAZON}};

// The whole text must be a number, so "800px" fails. With no digits, or a number too large for
// int, from_chars leaves side at its initial 0, which is below both minimums.
bool readSide(std::string_view text, int minimum, int& side) {
    const char* const end = text.data() + text.size();
    return std::from_chars(text.data(), end, side).ptr == end && side >= minimum && side <= Picture::MAX_SIDE;
}

void readSize(std::string_view text, WindowOptions& window) {
    // The first cross divides the sides: "800x600" gives 800 and 600, "800x600x2" fails on
    // "600x2", and "900x300" on the minimum height of 360.
    const std::size_t cross = text.find('x');
    if (cross == text.npos || !readSide(text.substr(0, cross), WindowOptions::MIN_WIDTH, window.width) ||
        !readSide(text.substr(cross + 1), WindowOptions::MIN_HEIGHT, window.height))
        throw Error(fmt::format("--size takes WxH, from {}x{} to {}x{}.", WindowOptions::MIN_WIDTH,
                                WindowOptions::MIN_HEIGHT, Picture::MAX_SIDE, Picture::MAX_SIDE));
}

} // namespace

std::variant<DesktopOptions, std::string> parseCommandLine(int argc, const char* const* argv,
                                                           const ApplicationDescriptor& descriptor) {
    DesktopOptions options;
    CLI::App parser(descriptor.name);
    parser.set_version_flag("--version", descriptor.name + " " + descriptor.versionLabel);
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& size) { readSize(size, options.window); }, "The window's size")
        ->type_name("WxH");
    parser.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    // The check against the map's keys runs before the callback, so at() finds each name that gets
    // there.
    parser
        .add_option_function<std::string>(
            "--simulate", [&](const std::string& name) { options.simulatedDevice = DEVICES.at(name); },
            "Behave as on that kind of device, with simulated services")
        ->type_name("DEVICE")
        ->check(CLI::IsMember(DEVICES));
    // CLI11 reports help and version as exceptions too, and both derive from ParseError, so their
    // handlers have to stand before the general one. An Error from readSize passes through all
    // three unchanged.
    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return parser.help();
    } catch (const CLI::CallForVersion& version) {
        return std::string(version.what()) + "\n";
    } catch (const CLI::ParseError& error) {
        throw Error(std::string(error.what()) + " (see --help)");
    }
    return options;
}

} // namespace platform
