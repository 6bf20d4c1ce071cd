#include "card_games/hearts_core/scenes/Interstitial.h"

#include "card_games/client_core/managers/AdManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/managers/SceneManager.h"
#include "card_games/client_core/widgets/ScaledTextField.h"

namespace qrn::card_games::hearts_core {

using namespace client_core;

namespace {

constexpr int FONT_SIZE = 80;

} // namespace

Interstitial::Interstitial(const InterstitialOptions& opts)
    : Simple(opts), _targetSceneClass(opts.targetSceneClass) {}

void Interstitial::setup() {
    Simple::setup();
    const double width = DeviceManager::fullScreenWidth();
    const double height = DeviceManager::fullScreenHeight();
    hudLayer()
        .add<ScaledTextField>(0.5 * width, 0.2 * height, "An ad will show shortly.", "Neuton", FONT_SIZE,
                              0xFFFFFF)
        ->centerAt(width / 2, height / 2);

    AdManager& ads = AdManager::instance();
    _subscriptions += ads.addEventListener(AdEvent::INTERSTITIAL_OPENED, [this] { _timeout.stop(); });
    _subscriptions += ads.addEventListener(AdEvent::INTERSTITIAL_CLOSED, this, &Interstitial::openTarget);
    _subscriptions += ads.addEventListener(AdEvent::INTERSTITIAL_FAILED, this, &Interstitial::openTarget);
    // A resize builds this screen anew under an advertisement that is open already.
    if (!ads.interstitialShowing())
        _timeout.start(INTERSTITIAL_TIMEOUT, 1, [this] { openTarget(); });
}

// Asked for only once this screen is current, since a failure answers at once and moves on.
void Interstitial::sceneStart() {
    AdManager::instance().showInterstitial();
}

// However the screen is left, an advertisement that arrives later must not show.
void Interstitial::onDispose() {
    Simple::onDispose();
    AdManager::instance().cancelInterstitial();
    _timeout.stop();
}

void Interstitial::openTarget() {
    SceneManager::instance().transitionToClass(_targetSceneClass);
}

} // namespace qrn::card_games::hearts_core
