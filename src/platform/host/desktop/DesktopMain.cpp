/*
 * Builds the program's parts in the order in which they depend on each other, runs the loop and
 * turns exceptions into an exit code.
 */
#include "platform/host/desktop/DesktopMain.h"

#include "platform/host/desktop/DesktopHost.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Heap.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

int runOnDesktop(int argc, const char* const* argv, const ApplicationDescriptor& descriptor,
                 const std::function<std::shared_ptr<void>(Host&)>& startApplication) {
    try {
        const auto request = parseCommandLine(argc, argv, descriptor);
        if (const auto* const text = std::get_if<std::string>(&request)) {
            // Printed before anything is opened, so --help works without a display.
            std::fputs(text->c_str(), stdout);
            return EXIT_SUCCESS;
        }
        heap::growInHugePages();
        const SystemClock clock;
        EventLoop loop(clock);
        DesktopHost host(descriptor, std::get<DesktopOptions>(request));
        // Declared last so that it is destroyed first: the application goes before the host, the
        // host before the loop, and the loop before its clock.
        std::shared_ptr<void> application;
        loop.guard([&] { application = startApplication(host); });
        return loop.run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", descriptor.name.c_str(), error.what());
        return EXIT_FAILURE;
    }
}

} // namespace platform
