#pragma once

#include <memory>

namespace platform {

class AdMobKit;
class AnalyticsKit;
class AttributionKit;
class ChartboostKit;
class GameCenterKit;
class OfferWallKit;
class RatingKit;
class Simulation;
class SocialKit;

// The kits through which a device reaches the outside services. The host owns them. A kit that the device
// does not support is null, and on a desktop that is all of them.
//
// No kit answers inside the call that asks it.
struct Kits {
    std::shared_ptr<AdMobKit> adMob;
    std::shared_ptr<ChartboostKit> chartboost;
    std::shared_ptr<AnalyticsKit> analytics;
    std::shared_ptr<AttributionKit> attribution;
    std::shared_ptr<OfferWallKit> offerWall;
    std::shared_ptr<RatingKit> rating;
    std::shared_ptr<SocialKit> social;
    std::shared_ptr<GameCenterKit> gameCenter;

    // What steers the kits of a simulated device.
    std::shared_ptr<Simulation> simulation;
};

} // namespace platform
