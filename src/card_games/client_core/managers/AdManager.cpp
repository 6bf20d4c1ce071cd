/*
 * Passes requests for full-screen advertisements along an ordered list of networks, AdMob first
 * and Chartboost second. showFrom() picks the next available network and records its position, and
 * the events of that network then clear the record or move the request on. Openings and closings
 * are announced to this manager's own listeners, followed by INTERSTITIAL_CHANGED.
 */
#include "card_games/client_core/managers/AdManager.h"

#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/ads/AdMobInterface.h"
#include "card_games/client_core/ads/ChartboostInterface.h"
#include "card_games/client_core/managers/ConfigManager.h"
#include "platform/kits/Kits.h"
#include "platform/runtime/Trace.h"

#include <algorithm>

namespace qrn::card_games::client_core {

AdManager::AdManager(SingletonBlocker) {
    addNetwork(std::make_shared<AdMobInterface>(Bootstrap::kits().adMob));
    addNetwork(std::make_shared<ChartboostInterface>(Bootstrap::kits().chartboost));
}

void AdManager::addNetwork(const std::shared_ptr<AdInterface>& network) {
    // The failure listener captures this position to tell which network it speaks for, so the list
    // must keep its order.
    const std::size_t position = _networks.size();
    _networks.push_back(network);
    network->initialize();
    _subscriptions += network->addEventListener(
        AdEvent::INTERSTITIAL_OPENED,
        [this] {
            // The request is met once an advertisement opens, so a later failure no longer moves
            // on to another network.
            _asked.reset();
            announce(AdEvent::INTERSTITIAL_OPENED);
        });
    _subscriptions += network->addEventListener(
        AdEvent::INTERSTITIAL_CLOSED, [this] { announce(AdEvent::INTERSTITIAL_CLOSED); });
    _subscriptions += network->addEventListener(AdEvent::INTERSTITIAL_FAILED, [this, position] {
        // If network 0 was asked and fails, showFrom(1) tries the second; if that fails too,
        // showFrom(2) is past the end and announces the failure.
        if (_asked == position)
            showFrom(position + 1);
    });
}

bool AdManager::shouldShowAds() const {
    return ConfigManager::instance().config().ads.enabled;
}

bool AdManager::interstitialReady() const {
    return std::ranges::any_of(
        _networks, [](const auto& network) { return network->available() && network->interstitialReady(); });
}

bool AdManager::interstitialShowing() const {
    return std::ranges::any_of(_networks, &AdInterface::interstitialShowing);
}

void AdManager::showInterstitial() {
    // A refusal here dispatches no event.
    if (shouldShowAds() && !interstitialShowing())
        showFrom(0);
}

void AdManager::preloadInterstitials() {
    for (const auto& network : _networks)
        if (network->available())
            network->preloadInterstitial();
}

void AdManager::cancelInterstitial() {
    // Cleared first, so that a failure reported during the cancelling does not bring up the next
    // network.
    _asked.reset();
    for (const auto& network : _networks)
        if (network->available())
            network->cancelInterstitial();
}

void AdManager::onDispose() {
    for (const auto& network : _networks)
        network->dispose();
    Manager::onDispose();
}

void AdManager::showFrom(std::size_t position) {
    for (; position < _networks.size(); ++position) {
        if (_networks[position]->available()) {
            // Recorded before the call, because a network may fail while still inside
            // showInterstitial(), and its listener compares against this value.
            _asked = position;
            return _networks[position]->showInterstitial();
        }
    }
    _asked.reset();
    platform::trace("[ads] Unable to show interstitial.");
    announce(AdEvent::INTERSTITIAL_FAILED);
}

void AdManager::announce(platform::EventType<AdEvent> type) {
    dispatchEvent(AdEvent(type));
    dispatchEvent(AdEvent(AdEvent::INTERSTITIAL_CHANGED));
}

} // namespace qrn::card_games::client_core
