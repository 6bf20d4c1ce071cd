#pragma once

#include <optional>
#include <string>

namespace platform {

// AppsFlyer, which finds out what brought an installation about.
class AttributionKit {
public:
    virtual ~AttributionKit() = default;

    // Only iOS needs the application's id in the store.
    virtual void setDeveloperKey(const std::string& key, const std::optional<std::string>& appId) = 0;
    virtual void trackLaunch() = 0;
};

} // namespace platform
