/*
 * Sets up the rating kit with the prompt's texts and the thresholds from the configuration, then
 * feeds it launches and significant events. Without a kit the counting methods do nothing, so
 * callers need not ask for support first.
 */
#include "card_games/client_core/managers/RateManager.h"

#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/managers/ConfigManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "platform/kits/Kits.h"
#include "platform/kits/RatingKit.h"
#include "platform/runtime/Trace.h"

namespace qrn::card_games::client_core {

RateManager::RateManager(SingletonBlocker) : _kit(Bootstrap::kits().rating) {
    if (!isSupported()) {
        platform::trace("[rate] Unsupported");
        return;
    }
    // Where there is a kit, ConfigManager and DeviceManager must be initialized before this
    // manager, since their instance() throws otherwise.
    const Configuration& config = ConfigManager::instance().config();
    _kit->create({.appId = config.iosAppId,
                  .title = "Rate Hearts",
                  .message = "If you enjoy playing, please rate it 5 stars!",
                  .rateLabel = "Rate Now",
                  .laterLabel = "Not now",
                  .neverLabel = "Don't ask again",
                  .launches = config.rateLaunchDelay,
                  .significantEvents = config.rateGameDelay,
                  .days = config.rateDayDelay});
    // This covers returns from the background. The constructor itself counts no launch, so the
    // start of the application has to be reported through appLaunched.
    _subscriptions +=
        DeviceManager::instance().addEventListener(ProcEvent::ACTIVATE, this, &RateManager::appLaunched);
    platform::trace("[rate] Supported");
}

void RateManager::appLaunched() {
    if (isSupported())
        _kit->countLaunch();
}

void RateManager::fireEvent() {
    if (isSupported())
        _kit->countSignificantEvent();
}

} // namespace qrn::card_games::client_core
