#pragma once

#include "platform/runtime/EventDispatcher.h"

#include <string>

namespace platform {

class AdMobKitEvent : public Event {
public:
    static constexpr EventType<AdMobKitEvent> INTERSTITIAL_RECEIVED{"ad_mob_kit_interstitial_received"};
    static constexpr EventType<AdMobKitEvent> FAILED_TO_RECEIVE{"ad_mob_kit_failed_to_receive"};
    static constexpr EventType<AdMobKitEvent> SCREEN_PRESENTED{"ad_mob_kit_screen_presented"};
    static constexpr EventType<AdMobKitEvent> SCREEN_DISMISSED{"ad_mob_kit_screen_dismissed"};
    static constexpr EventType<AdMobKitEvent> LEAVING_APPLICATION{"ad_mob_kit_leaving_application"};

    explicit AdMobKitEvent(EventType<AdMobKitEvent> type, std::string errorText = {})
        : Event(type), error(std::move(errorText)) {}

    const std::string error;
};

// The AdMob network. It holds at most one interstitial, and dispatches AdMobKitEvent.
class AdMobKit : public EventDispatcher {
public:
    // The kit picks the one for its system.
    struct UnitIds {
        std::string android;
        std::string ios;
    };

    virtual void start(const UnitIds& ids) = 0;
    virtual void setBannerUnits(const UnitIds& ids) = 0;

    // Loading shows nothing.
    virtual void loadInterstitial(const UnitIds& ids) = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showPendingInterstitial() = 0;
};

} // namespace platform
