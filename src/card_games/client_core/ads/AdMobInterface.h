#pragma once

#include "card_games/client_core/ads/AdInterface.h"
#include "card_games/client_core/ads/ConnectionTest.h"
#include "platform/kits/AdMobKit.h"

namespace qrn::card_games::client_core {

// The adapter of AdMob. Asked to show when it has nothing, it loads; on iOS only after a connection test.
class AdMobInterface final : public AdInterface {
public:
    // The kit is null on a device that does not support it.
    explicit AdMobInterface(std::shared_ptr<platform::AdMobKit> kit) : _kit(std::move(kit)) {}

    bool available() const override { return _kit != nullptr; }
    bool interstitialReady() const override { return _initialized && _kit->isInterstitialReady(); }

    void initialize() override;
    void showInterstitial() override;
    void cancelInterstitial() override;
    void preloadInterstitial() override;

private:
    void listenToKit();
    void load();
    void loadAndShow();
    void show();

    void connectionTest_failed();
    void kit_received();
    void kit_failedToReceive(platform::AdMobKitEvent& event);

    std::shared_ptr<platform::AdMobKit> _kit;
    std::unique_ptr<ConnectionTest> _connectionTest;
    bool _initialized = false;
};

} // namespace qrn::card_games::client_core
