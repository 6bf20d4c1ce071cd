/*
 * Records a start and the banner units without any further effect; only interstitials lead to
 * events.
 */
#pragma once

#include "platform/kits/AdMobKit.h"

namespace platform {

class Simulation;

// An AdMob whose only advertisement is the house's own.
class SimulatedAdMob final : public AdMobKit {
public:
    explicit SimulatedAdMob(std::shared_ptr<Simulation> simulation) : _simulation(std::move(simulation)) {}

    void start(const UnitIds& ids) override { record("adMob.start", ids); }
    void setBannerUnits(const UnitIds& ids) override { record("adMob.setBannerUnits", ids); }

    void loadInterstitial(const UnitIds& ids) override;
    bool isInterstitialReady() const override { return _isReady; }
    void showPendingInterstitial() override;

private:
    void record(std::string_view call, const UnitIds& ids) const;

    std::shared_ptr<Simulation> _simulation;
    // True from a successful load until the ad is shown or a later load fails. The unit ids play
    // no part in it.
    bool _isReady = false;
};

} // namespace platform
