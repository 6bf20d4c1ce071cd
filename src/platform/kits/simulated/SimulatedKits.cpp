#include "platform/kits/simulated/SimulatedKits.h"

#include "platform/kits/AnalyticsKit.h"
#include "platform/kits/AttributionKit.h"
#include "platform/kits/OfferWallKit.h"
#include "platform/kits/simulated/SimulatedAdMob.h"
#include "platform/kits/simulated/SimulatedChartboost.h"
#include "platform/kits/simulated/SimulatedGameCenter.h"
#include "platform/kits/simulated/SimulatedRating.h"
#include "platform/kits/simulated/SimulatedSocial.h"
#include "platform/kits/simulated/Simulation.h"

namespace platform {
namespace {

Value textOrNull(const std::optional<std::string>& text) {
    return text ? Value(*text) : Value();
}

// The three kits that show nothing: all they do is write down what they are told.
class Recorder final : public AnalyticsKit, public AttributionKit, public OfferWallKit {
public:
    explicit Recorder(std::shared_ptr<Simulation> simulation) : _simulation(std::move(simulation)) {}

    void createTracker(const std::string& trackingId) override {
        _simulation->record("analytics.createTracker", {{"trackingId", trackingId}});
    }

    void collectAdvertisingId() override { _simulation->record("analytics.collectAdvertisingId"); }

    void sendScreenView(const std::string& name) override {
        _simulation->record("analytics.screenView", {{"name", name}});
    }

    void sendEvent(const EventHit& hit) override {
        _simulation->record("analytics.event", {{"category", hit.category},
                                                {"action", hit.action},
                                                {"label", textOrNull(hit.label)},
                                                {"value", hit.value},
                                                {"extraParams", hit.extraParams}});
    }

    void sendException(const std::string& description, bool isFatal, const Value& extraParams) override {
        _simulation->record(
            "analytics.exception",
            {{"description", description}, {"isFatal", isFatal}, {"extraParams", extraParams}});
    }

    void setDeveloperKey(const std::string&, const std::optional<std::string>& appId) override {
        _simulation->record("attribution.setDeveloperKey", {{"appId", textOrNull(appId)}});
    }

    void trackLaunch() override { _simulation->record("attribution.trackLaunch"); }

    void connect(const std::string&, const Value::Map& flags, ConnectListener listener) override {
        _simulation->record("offerWall.connect", flags);
        _simulation->answer(Simulation::Request::OFFER_WALL_CONNECT, [listener](Simulation::Outcome outcome) {
            listener(outcome == Simulation::Outcome::SUCCESS);
        });
    }

private:
    std::shared_ptr<Simulation> _simulation;
};

} // namespace

Kits simulatedKits(const Directory& directory, const std::string& applicationId, bool hasGameCenter) {
    const auto simulation = std::make_shared<Simulation>(directory);
    const auto recorder = std::make_shared<Recorder>(simulation);
    return {.adMob = std::make_shared<SimulatedAdMob>(simulation),
            .chartboost = std::make_shared<SimulatedChartboost>(simulation),
            .analytics = recorder,
            .attribution = recorder,
            .offerWall = recorder,
            .rating = std::make_shared<SimulatedRating>(simulation),
            .social = std::make_shared<SimulatedSocial>(simulation),
            .gameCenter =
                hasGameCenter ? std::make_shared<SimulatedGameCenter>(simulation, applicationId) : nullptr,
            .simulation = simulation};
}

} // namespace platform
