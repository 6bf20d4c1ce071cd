/*
 * Checks that a configuration was supplied and picks from it the values that depend on the
 * environment or the device.
 */
#include "card_games/client_core/managers/ConfigManager.h"

#include "card_games/client_core/managers/DeviceManager.h"
#include "platform/runtime/Error.h"

namespace qrn::card_games::client_core {

ConfigManager::ConfigManager(SingletonBlocker, std::optional<Configuration> config) {
    // The parameter defaults to none, so whoever creates the manager must pass a configuration.
    if (!config)
        throw platform::Error("You must provide a configuration object.");
    _config = std::move(*config);
}

ServerAddress ConfigManager::server() const {
    const auto found = _config.servers.find(_config.env);
    return found == _config.servers.end() ? ServerAddress() : found->second;
}

std::optional<std::string> ConfigManager::analyticsCode() const {
    // Tested before the device, since an Amazon build on Android would otherwise get the Android
    // code.
    if (_config.amazon)
        return _config.analyticsCodes.amazon;
    if (DeviceManager::isAndroid())
        return _config.analyticsCodes.android;
    if (DeviceManager::isIos())
        return _config.analyticsCodes.ios;
    return std::nullopt;
}

} // namespace qrn::card_games::client_core
