/*
 * Imitates the network by remembering which locations have an ad; a start is recorded and has no
 * other effect.
 */
#pragma once

#include "platform/kits/ChartboostKit.h"

#include <set>

namespace platform {

class Simulation;

// A Chartboost whose only advertisement is the house's own.
class SimulatedChartboost final : public ChartboostKit {
public:
    explicit SimulatedChartboost(std::shared_ptr<Simulation> simulation)
        : _simulation(std::move(simulation)) {}

    void start(const std::string& appId, const std::string& signature) override;

    void cacheInterstitial(const std::string& location) override;
    bool hasInterstitial(const std::string& location) const override { return _cached.contains(location); }
    void showInterstitial(const std::string& location) override;

private:
    void report(ChartboostKitEvent::Step step, const std::string& location, const std::string& error = {});

    std::shared_ptr<Simulation> _simulation;
    // Locations whose ad is loaded and not yet shown. A set holds a location once however often it
    // was cached, so two loads in a row still allow a single showing.
    std::set<std::string> _cached;
};

} // namespace platform
