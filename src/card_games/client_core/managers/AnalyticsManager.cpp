/*
 * Forwards screens, events and errors to the analytics kit, and starts the install attribution on
 * creation. A report is traced first and sent only if enabled() agrees, so the log also shows what
 * was not sent. The settings come from the ConfigManager, which must be ready before this manager
 * is created.
 */
#include "card_games/client_core/managers/AnalyticsManager.h"

#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/managers/ConfigManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "platform/kits/AnalyticsKit.h"
#include "platform/kits/AttributionKit.h"
#include "platform/kits/Kits.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Trace.h"

namespace qrn::card_games::client_core {

using platform::trace;
using platform::Value;

namespace {

// This does not depend on enabled(): it needs only the attribution kit and a key for the current
// platform, and does nothing if either is lacking.
void startAttribution() {
    const auto& kit = Bootstrap::kits().attribution;
    const Configuration& config = ConfigManager::instance().config();
    const std::string& key = config.appFlyer[DeviceManager::platform()].key;
    if (!kit || key.empty())
        return;
    // The key is set before the launch is reported. The Apple id goes along on iOS only.
    kit->setDeveloperKey(key, DeviceManager::isIos() ? std::optional(config.appleId) : std::nullopt);
    kit->trackLaunch();
}

} // namespace

AnalyticsManager::AnalyticsManager(SingletonBlocker) : _kit(Bootstrap::kits().analytics) {
    if (enabled())
        startTracker();
    else
        trace("[analytics] Unsupported");
    startAttribution();
}

bool AnalyticsManager::enabled() const {
    // The kit is tested as well as the environment, so code behind enabled() can use _kit without
    // a null check.
    return _kit && ConfigManager::instance().config().env == "prod";
}

void AnalyticsManager::startTracker() {
    const std::string code = ConfigManager::instance().analyticsCode().value_or("");
    _kit->createTracker(code);
    if (DeviceManager::isAndroid())
        _kit->collectAdvertisingId();
    trace("[analytics] Supported. trackingCode={}", code);
}

void AnalyticsManager::trackScene(const std::string& name) {
    trace("[analytics] Tracking scene: name={}", name);
    if (enabled())
        _kit->sendScreenView(name);
}

void AnalyticsManager::trackEvent(const std::string& category, const std::string& action,
                                  const std::optional<std::string>& label, double value,
                                  const Value& extraParams) {
    // A missing label is traced as the word null, while the kit receives the empty optional
    // itself.
    trace("[analytics] Tracking event: category={}, action={}, label={}, value={}", category, action,
          label.value_or("null"), Value(value).toText());
    if (enabled())
        _kit->sendEvent({category, action, label, value, extraParams});
}

void AnalyticsManager::trackError(const platform::UncaughtError& error, bool isFatal,
                                  const Value& extraParams) {
    // Leaving before the trace means that such a value does not show up in the log either.
    if (error.kind == platform::UncaughtError::Kind::OTHER)
        return;
    trace("[analytics] Tracking error: message={}, isFatal={}", error.message, isFatal);
    if (enabled())
        _kit->sendException(error.message, isFatal, extraParams);
}

} // namespace qrn::card_games::client_core
