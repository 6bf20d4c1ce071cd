/*
 * Keeps a set of locations that have an ad: a successful load adds one, and showing takes it out
 * again. Each step is told through report(), which fixes the subject to interstitials. For one ad
 * the order is CACHED, DISPLAYED, DISMISSED, CLOSED.
 */
#include "platform/kits/simulated/SimulatedChartboost.h"

#include "platform/kits/simulated/HouseAd.h"
#include "platform/kits/simulated/Simulation.h"
#include "platform/runtime/EventLoop.h"

namespace platform {

using Step = ChartboostKitEvent::Step;

// Leaves both arguments out of the record.
void SimulatedChartboost::start(const std::string&, const std::string&) {
    _simulation->record("chartboost.start");
}

void SimulatedChartboost::cacheInterstitial(const std::string& location) {
    _simulation->record("chartboost.cacheInterstitial", {{"location", location}});
    _simulation->answer(Simulation::Request::CHARTBOOST_LOAD,
                        weakly([this, location](Simulation::Outcome outcome) {
                            if (outcome != Simulation::Outcome::SUCCESS)
                                return report(Step::FAILED_TO_LOAD, location, "No ad found.");
                            // Entered before the report, so a listener that asks hasInterstitial()
                            // gets true.
                            _cached.insert(location);
                            report(Step::CACHED, location);
                        }));
}

void SimulatedChartboost::showInterstitial(const std::string& location) {
    // Erasing tests for the ad and uses it up in one step; a location with nothing cached is
    // passed over without a record or an event.
    if (_cached.erase(location) == 0)
        return;
    _simulation->record("chartboost.showInterstitial", {{"location", location}});
    const auto closed = weakly([this, location] {
        report(Step::DISMISSED, location);
        report(Step::CLOSED, location);
    });
    EventLoop::current().post(weakly([this, location, closed] {
        HouseAd::present("Chartboost", closed);
        report(Step::DISPLAYED, location);
    }));
}

void SimulatedChartboost::report(Step step, const std::string& location, const std::string& error) {
    dispatchEvent(ChartboostKitEvent(ChartboostKitEvent::Subject::INTERSTITIAL, step, location, error));
}

} // namespace platform
