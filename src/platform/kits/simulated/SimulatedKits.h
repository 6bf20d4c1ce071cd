#pragma once

#include "platform/kits/Kits.h"

#include <string>

namespace platform {

class Directory;

// Working stand-ins for all the kits, which keep their files in the directory.
Kits simulatedKits(const Directory& directory, const std::string& applicationId, bool hasGameCenter);

} // namespace platform
