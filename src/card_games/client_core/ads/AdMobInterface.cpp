/*
 * Drives AdMob interstitials through its kit and turns the kit's events into the state and events
 * of AdInterface. A request to show ends in one of three ways: the advertisement is shown at once,
 * the wish is noted in _showOnLoad until kit_received(), or a load is started first. _loading
 * marks a request that is still open, and it keeps a second load from being started. initialize()
 * has to come first, since it attaches the listeners.
 */
#include "card_games/client_core/ads/AdMobInterface.h"

#include "card_games/client_core/managers/ConfigManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "platform/runtime/Trace.h"

namespace qrn::card_games::client_core {

using platform::AdMobKit;
using platform::AdMobKitEvent;
using platform::trace;

namespace {

AdMobKit::UnitIds bannerIds() {
    const Configuration& config = ConfigManager::instance().config();
    // The kit takes one id for Android and one for iOS, so on an Amazon build the Amazon id
    // travels in the Android place.
    return {config.amazon ? config.ads.adMobAmazonBannerId : config.ads.adMobAndroidBannerId,
            config.ads.adMobIosBannerId};
}

AdMobKit::UnitIds interstitialIds() {
    const Configuration& config = ConfigManager::instance().config();
    return {config.amazon ? config.ads.adMobAmazonInterstitialId : config.ads.adMobAndroidInterstitialId,
            config.ads.adMobIosInterstitialId};
}

} // namespace

void AdMobInterface::initialize() {
    // Without a kit _initialized stays false, which also keeps interstitialReady() from touching
    // the null pointer.
    if (!available())
        return trace("[ads] AdMob not Supported.");
    trace("[ads] Initializing AdMob.");
    _kit->start(bannerIds());
    _kit->setBannerUnits(bannerIds());
    listenToKit();
    _initialized = true;
}

void AdMobInterface::listenToKit() {
    _subscriptions +=
        _kit->addEventListener(AdMobKitEvent::INTERSTITIAL_RECEIVED, this, &AdMobInterface::kit_received);
    _subscriptions +=
        _kit->addEventListener(AdMobKitEvent::FAILED_TO_RECEIVE, this, &AdMobInterface::kit_failedToReceive);
    _subscriptions += _kit->addEventListener(AdMobKitEvent::SCREEN_PRESENTED, [this] {
        trace("[ads] AdMob interstitial presented.");
        markOpened();
    });
    _subscriptions += _kit->addEventListener(
        AdMobKitEvent::SCREEN_DISMISSED,
        [this] {
            trace("[ads] AdMob interstitial closed.");
            markClosed();
        });
    _subscriptions += _kit->addEventListener(AdMobKitEvent::LEAVING_APPLICATION,
                                             [] { trace("[ads] AdMob leave application."); });
}

void AdMobInterface::showInterstitial() {
    if (interstitialReady())
        show();
    else if (_loading)
        _showOnLoad = true;
    else if (DeviceManager::isIos())
        _connectionTest =
            std::make_unique<ConnectionTest>([this] { loadAndShow(); }, [this] { connectionTest_failed(); });
    else
        loadAndShow();
}

// A test that went on would ask for the advertisement again when it succeeds.
void AdMobInterface::cancelInterstitial() {
    // The base clears _showOnLoad, so an advertisement that is still loading is kept when it
    // arrives and not shown.
    AdInterface::cancelInterstitial();
    _connectionTest.reset();
}

void AdMobInterface::preloadInterstitial() {
    if (!_loading && !interstitialReady())
        load();
}

void AdMobInterface::load() {
    _kit->loadInterstitial(interstitialIds());
    // Cleared by markOpened(), markClosed() or markFailed().
    _loading = true;
}

void AdMobInterface::loadAndShow() {
    // On iOS this runs inside the test's own success callback and destroys that test; elsewhere
    // there is none and the reset does nothing.
    _connectionTest.reset();
    trace("[ads] Showing interstitial with AdMob");
    load();
    _showOnLoad = true;
}

void AdMobInterface::show() {
    _kit->showPendingInterstitial();
    // Marked as open right away, without waiting for the kit to report the screen.
    markOpened();
}

void AdMobInterface::connectionTest_failed() {
    trace("[ads] AdMob interstitial connection test failed.");
    markFailed();
}

void AdMobInterface::kit_received() {
    trace("[ads] AdMob received interstitial ad.");
    if (_showOnLoad)
        show();
}

void AdMobInterface::kit_failedToReceive(AdMobKitEvent& event) {
    // With no interstitial on its way, the failure is only traced, and listeners hear nothing of
    // it.
    if (!_loading)
        return trace("[ads] AdMob receive ad failed: {}", event.error);
    trace("[ads] AdMob failed to receive interstitial: {}", event.error);
    markFailed();
}

} // namespace qrn::card_games::client_core
