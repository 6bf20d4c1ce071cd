#pragma once

#include <string>

namespace platform {

// Game Center's proof that a player is who he says. The client passes it on to the server unchanged.
struct IdentityVerificationData {
    std::string publicKeyUrl;
    // Both in base 64.
    std::string salt;
    std::string signature;
    // Milliseconds since the Unix epoch.
    double timestamp = 0;
};

} // namespace platform
