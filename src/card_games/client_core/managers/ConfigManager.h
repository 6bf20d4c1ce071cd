#pragma once

#include "card_games/client_core/Configuration.h"
#include "card_games/client_core/managers/Manager.h"

#include <optional>

namespace qrn::card_games::client_core {

// Hands out the built-in configuration, which nothing changes at run time.
class ConfigManager : public Manager<ConfigManager> {
public:
    static constexpr std::string_view NAME = "ConfigManager";

    explicit ConfigManager(SingletonBlocker, std::optional<Configuration> config = std::nullopt);

    const Configuration& config() const { return _config; }

    // The game server of the environment; an empty address when it has none.
    ServerAddress server() const;

    // The analytics tracking id of this build; none on a desktop.
    std::optional<std::string> analyticsCode() const;

private:
    Configuration _config;
};

} // namespace qrn::card_games::client_core
