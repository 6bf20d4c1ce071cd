/*
 * Connects once, on construction, with the key configured for the device's platform, and does
 * nothing where there is no offer-wall kit.
 */
#include "card_games/client_core/managers/TapjoyManager.h"

#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/managers/ConfigManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "platform/kits/Kits.h"
#include "platform/kits/OfferWallKit.h"

namespace qrn::card_games::client_core {

TapjoyManager::TapjoyManager(SingletonBlocker) {
    if (const auto& kit = Bootstrap::kits().offerWall) {
        const std::string& key = ConfigManager::instance().config().tapjoy[DeviceManager::platform()].key;
        // The outcome is ignored, so a failed connection is not reported from here.
        kit->connect(key, {{"enable_logging", false}}, [](bool /*isConnected*/) {});
    }
}

} // namespace qrn::card_games::client_core
