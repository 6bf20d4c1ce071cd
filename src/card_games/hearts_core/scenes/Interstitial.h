#pragma once

#include "card_games/hearts_core/scenes/Simple.h"
#include "platform/runtime/Timer.h"

namespace qrn::card_games::hearts_core {

struct InterstitialOptions : client_core::SceneOptions {
    // The screen that follows, together with its options.
    client_core::SceneClass targetSceneClass;
};

// Stands between a game and its result while an advertisement is fetched and shown. It moves on when that
// closes or fails, or when none has opened in time.
class Interstitial : public Simple {
public:
    using Options = InterstitialOptions;

    static constexpr double INTERSTITIAL_TIMEOUT = 5000;

    explicit Interstitial(const InterstitialOptions& opts);

    std::string trackingName() const override { return "Interstitial"; }
    void sceneStart() override;

protected:
    void setup() override;
    void onDispose() override;

private:
    void openTarget();

    client_core::SceneClass _targetSceneClass;
    platform::Timer _timeout;
};

} // namespace qrn::card_games::hearts_core
