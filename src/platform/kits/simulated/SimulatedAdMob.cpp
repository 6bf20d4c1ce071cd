/*
 * Imitates the network with a single ready flag: a load sets it by the outcome that the simulation
 * gives, and a showing uses it up. Results go out as events.
 */
#include "platform/kits/simulated/SimulatedAdMob.h"

#include "platform/kits/simulated/HouseAd.h"
#include "platform/kits/simulated/Simulation.h"
#include "platform/runtime/EventLoop.h"

#include <utility>

namespace platform {

void SimulatedAdMob::loadInterstitial(const UnitIds& ids) {
    record("adMob.loadInterstitial", ids);
    _simulation->answer(Simulation::Request::ADMOB_LOAD, weakly([this](Simulation::Outcome outcome) {
                            // A failed load also withdraws an ad that was ready from before.
                            _isReady = outcome == Simulation::Outcome::SUCCESS;
                            if (_isReady)
                                dispatchEvent(AdMobKitEvent(AdMobKitEvent::INTERSTITIAL_RECEIVED));
                            else
                                dispatchEvent(AdMobKitEvent(AdMobKitEvent::FAILED_TO_RECEIVE, "No fill."));
                        }));
}

void SimulatedAdMob::showPendingInterstitial() {
    // Clears the flag at once, so one load allows one showing; without a loaded ad nothing is
    // recorded or shown.
    if (!std::exchange(_isReady, false))
        return;
    _simulation->record("adMob.showInterstitial");
    // Posted, so that no event is sent inside the caller's own call.
    EventLoop::current().post(weakly([this] {
        HouseAd::present("AdMob",
                         weakly([this] { dispatchEvent(AdMobKitEvent(AdMobKitEvent::SCREEN_DISMISSED)); }));
        dispatchEvent(AdMobKitEvent(AdMobKitEvent::SCREEN_PRESENTED));
    }));
}

void SimulatedAdMob::record(std::string_view call, const UnitIds& ids) const {
    _simulation->record(call, {{"android", ids.android}, {"ios", ids.ios}});
}

} // namespace platform
