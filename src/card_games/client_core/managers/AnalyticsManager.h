#pragma once

#include "card_games/client_core/managers/Manager.h"
#include "platform/runtime/Value.h"

#include <limits>
#include <optional>

namespace platform {
class AnalyticsKit;
struct UncaughtError;
} // namespace platform

namespace qrn::card_games::client_core {

// Reports screens, events and errors, and starts the install attribution. Every report is traced; it is also
// sent in the production environment of a device that has the kit.
class AnalyticsManager : public Manager<AnalyticsManager> {
public:
    static constexpr std::string_view NAME = "AnalyticsManager";
    static constexpr std::string_view FULL_STOP{};
    static constexpr double NO_VALUE = std::numeric_limits<double>::quiet_NaN();

    explicit AnalyticsManager(SingletonBlocker);

    bool enabled() const;

    void trackScene(const std::string& name);
    void trackEvent(const std::string& category, const std::string& action,
                    const std::optional<std::string>& label = std::nullopt, double value = NO_VALUE,
                    const platform::Value& extraParams = {});
    // Ignores a thrown value that is no error.
    void trackError(const platform::UncaughtError& error, bool isFatal,
                    const platform::Value& extraParams = {});

private:
    void startTracker();

    std::shared_ptr<platform::AnalyticsKit> _kit;
};

} // namespace qrn::card_games::client_core
