#pragma once

#include <string>

namespace platform {

// What the application tells the host about itself.
struct ApplicationDescriptor {
    // In reverse-domain form, "com.example.game".
    std::string id;
    // The window's title. In lower case it names the storage directory.
    std::string name;
    std::string versionLabel;
};

} // namespace platform
