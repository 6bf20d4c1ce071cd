#pragma once

#include "platform/runtime/EventDispatcher.h"

#include <string>

namespace platform {

// Each of the kit's delegate callbacks tells of one step in the life of one subject.
class ChartboostKitEvent : public Event {
public:
    static constexpr EventType<ChartboostKitEvent> CALLBACK{"chartboost_kit_callback"};

    enum class Subject { INTERSTITIAL, MORE_APPS, REWARDED_VIDEO, VIDEO, IN_PLAY, STORE_SHEET, CLICK };
    enum class Step {
        CACHED,
        FAILED_TO_LOAD,
        DISPLAYED,
        CLICKED,
        CLOSED,
        DISMISSED,
        COMPLETED,
        FAILED_TO_RECORD,
    };

    ChartboostKitEvent(Subject whose, Step what, std::string where, std::string errorText = {})
        : Event(CALLBACK),
          subject(whose),
          step(what),
          location(std::move(where)),
          error(std::move(errorText)) {}

    const Subject subject;
    const Step step;
    const std::string location;
    const std::string error;
};

// The Chartboost network. It caches one interstitial for each named location in the application, and
// dispatches ChartboostKitEvent.
class ChartboostKit : public EventDispatcher {
public:
    virtual void start(const std::string& appId, const std::string& signature) = 0;

    virtual void cacheInterstitial(const std::string& location) = 0;
    virtual bool hasInterstitial(const std::string& location) const = 0;
    virtual void showInterstitial(const std::string& location) = 0;
};

} // namespace platform
