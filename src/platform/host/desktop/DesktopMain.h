#pragma once

#include "platform/host/ApplicationDescriptor.h"

#include <functional>
#include <memory>

namespace platform {

class Host;

// The whole of a desktop program's `main`: reads the command line, makes the event loop and the host, starts
// the application and runs until it exits. What `startApplication` returns is dropped before the host
// goes. Returns the exit code; a failure to start is one line on standard error and a code other than 0.
int runOnDesktop(int argc, const char* const* argv, const ApplicationDescriptor& descriptor,
                 const std::function<std::shared_ptr<void>(Host&)>& startApplication);

} // namespace platform
