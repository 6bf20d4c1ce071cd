/*
 * Drives Chartboost interstitials and turns the kit's single callback event into the state and
 * events of AdInterface. A preload sets _loading, and the callback for the cached advertisement
 * clears it. A request to show that comes in between is remembered in _showOnLoad and carried out
 * by interstitialCached(). Callbacks on other subjects are only traced.
 */
#include "card_games/client_core/ads/ChartboostInterface.h"

#include "card_games/client_core/managers/ConfigManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "platform/runtime/Trace.h"

#include <array>

namespace qrn::card_games::client_core {

using platform::ChartboostKitEvent;
using platform::trace;

namespace {

using Step = ChartboostKitEvent::Step;

// Caching, asking and showing must all use the same location, or a cached advertisement would not
// be found.
constexpr const char* LOCATION = "Default";

// In the order of ChartboostKitEvent's enumerations.
constexpr std::array SUBJECT_NAMES{"Interstitial", "More apps",   "Rewarded video", "Video",
                                   "In-play",      "Store sheet", "Click"};
constexpr std::array STEP_NAMES{"cached", "failed to load", "showed",    "clicked",
                                "closed", "dismissed",      "completed", "failed to record"};

void traceCallback(const ChartboostKitEvent& event) {
    // The enumerator's number is the index, so an interstitial that was cached reads "[Chartboost]
    // Interstitial cached: Default". at() throws for a value without a name, so a new enumerator
    // needs an entry in its array.
    const char* const subject = SUBJECT_NAMES.at(static_cast<std::size_t>(event.subject));
    const char* const step = STEP_NAMES.at(static_cast<std::size_t>(event.step));
    if (event.step == Step::FAILED_TO_LOAD || event.step == Step::FAILED_TO_RECORD)
        trace("[Chartboost] {} {} {} for reason {}", subject, step, event.location, event.error);
    else
        trace("[Chartboost] {} {}: {}", subject, step, event.location);
}

} // namespace

bool ChartboostInterface::available() const {
    return _kit && !DeviceManager::isSim();
}

bool ChartboostInterface::interstitialReady() const {
    return _kit && _kit->hasInterstitial(LOCATION);
}

void ChartboostInterface::initialize() {
    if (!available())
        return trace("[ads] Chartboost not Supported.");
    trace("[ads] Initializing Chartboost.");
    // Any platform name other than "amazon" and "android" selects the iOS entry.
    const auto& [appId, signature] = ConfigManager::instance().config().chartboost[DeviceManager::platform()];
    _kit->start(appId, signature);
    _subscriptions +=
        _kit->addEventListener(ChartboostKitEvent::CALLBACK, this, &ChartboostInterface::kit_callback);
}

void ChartboostInterface::showInterstitial() {
    if (interstitialReady()) {
        _kit->showInterstitial(LOCATION);
        markOpened();
    } else if (_loading) {
        _showOnLoad = true;
    }
}

void ChartboostInterface::preloadInterstitial() {
    if (_loading || interstitialReady())
        return;
    _kit->cacheInterstitial(LOCATION);
    // Keeps further preloads from asking again until the kit reports success or failure.
    _loading = true;
}

void ChartboostInterface::kit_callback(ChartboostKitEvent& event) {
    traceCallback(event);
    if (event.subject != ChartboostKitEvent::Subject::INTERSTITIAL)
        return;
    switch (event.step) {
    case Step::CACHED:
        return interstitialCached();
    case Step::FAILED_TO_LOAD:
        return markFailed();
    case Step::DISPLAYED:
        return markOpened();
    // A click ends the showing just as closing does.
    case Step::CLICKED:
    case Step::CLOSED:
    case Step::DISMISSED:
        return markClosed();
    // The remaining steps, such as a completed view, leave the state as it is.
    default:
        return;
    }
}

void ChartboostInterface::interstitialCached() {
    _loading = false;
    // If a show was waiting, the advertisement counts as showing even before the kit reports it on
    // screen. Otherwise it stays cached until showInterstitial() finds it through
    // interstitialReady().
    _showing = _showOnLoad;
    if (_showOnLoad)
        _kit->showInterstitial(LOCATION);
}

} // namespace qrn::card_games::client_core
