#pragma once

#include "card_games/client_core/ads/AdInterface.h"
#include "platform/kits/ChartboostKit.h"

namespace qrn::card_games::client_core {

// The adapter of Chartboost. It shows only what a preload has asked for, and says nothing when there was
// none.
class ChartboostInterface final : public AdInterface {
public:
    // The kit is null on a device that does not support it.
    explicit ChartboostInterface(std::shared_ptr<platform::ChartboostKit> kit) : _kit(std::move(kit)) {}

    bool available() const override;
    bool interstitialReady() const override;

    void initialize() override;
    void showInterstitial() override;
    void preloadInterstitial() override;

private:
    void kit_callback(platform::ChartboostKitEvent& event);
    void interstitialCached();

    std::shared_ptr<platform::ChartboostKit> _kit;
};

} // namespace qrn::card_games::client_core
