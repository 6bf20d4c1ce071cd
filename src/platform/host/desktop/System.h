#pragma once

#include "platform/host/Capabilities.h"

#include <string>

// What the desktop host needs of Linux, apart from the window.
namespace platform::desktop {

// SDL's video system must be running.
Capabilities capabilities();

std::string executableDirectory();
// The application's directory under XDG_DATA_HOME.
std::string storageDirectory(std::string applicationName);

// Starts the desktop's handler for the address, with no shell in between, and does not wait for it.
bool openAddress(const std::string& address);

// From the first call on, SIGINT, SIGTERM and SIGHUP only make takeQuitSignal() true, once each.
void catchQuitSignals();
bool takeQuitSignal();

} // namespace platform::desktop
