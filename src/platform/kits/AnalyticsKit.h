#pragma once

#include "platform/runtime/Value.h"

#include <optional>
#include <string>

namespace platform {

// Google Analytics. It delivers its hits by itself and never answers.
class AnalyticsKit {
public:
    struct EventHit {
        std::string category;
        std::string action;
        std::optional<std::string> label;
        // NaN for none.
        double value;
        Value extraParams;
    };

    virtual ~AnalyticsKit() = default;

    virtual void createTracker(const std::string& trackingId) = 0;
    virtual void collectAdvertisingId() = 0;

    virtual void sendScreenView(const std::string& name) = 0;
    virtual void sendEvent(const EventHit& hit) = 0;
    virtual void sendException(const std::string& description, bool isFatal, const Value& extraParams) = 0;
};

} // namespace platform
