/*
 * Keeps the token in a protected store that uses the host's keyring, and every other setting in a
 * plain store. Changes to the plain store set _dirty and are written by the next save, which comes
 * from a repeating timer, on the way to the background, at disposal or through flush. A failed
 * save leaves _dirty set, so the next one tries again. DeviceManager must be initialized first.
 */
#include "card_games/client_core/managers/SettingsManager.h"

#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "platform/host/Host.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Trace.h"

#include <algorithm>

namespace qrn::card_games::client_core {

using platform::Value;

SettingsManager::SettingsManager(SingletonBlocker)
    : _store(Bootstrap::storageDirectory(), "settings", MAX_STORE_SIZE),
      _protectedStore(Bootstrap::storageDirectory(), Bootstrap::instance().host().keyring()) {
    moveTokenToProtectedStore();
    auto& device = DeviceManager::instance();
    _subscriptions += device.addEventListener(ProcEvent::ACTIVATE, this, &SettingsManager::startFlushing);
    _subscriptions +=
        device.addEventListener(ProcEvent::DEACTIVATE, this, &SettingsManager::device_deactivate);
    // ACTIVATE announces a return from the background, so the first start of the timer is made
    // here.
    startFlushing();
}

// A null default accepts whatever is stored. Otherwise the types must match: with a default of
// true, a stored text "yes" or a missing value both give true.
Value SettingsManager::fetch(std::string_view name, const Value& defaultValue) {
    Value stored = instance().read(std::string(name));
    return defaultValue.isNull() || stored.type() == defaultValue.type() ? stored : defaultValue;
}

std::string SettingsManager::fetch(const Setting<std::string_view>& setting) {
    return fetch(setting.name).textOr(setting.defaultValue);
}

bool SettingsManager::fetch(const Setting<bool>& setting) {
    return fetch(setting.name).booleanOr(setting.defaultValue);
}

// A stored difficulty of 12 reads as 9 and one of 0 as 1, while a missing one gives the default of
// 3.
int SettingsManager::fetch(const Setting<int>& setting) {
    return std::clamp(fetch(setting.name).intOr(setting.defaultValue), setting.minimum, setting.maximum);
}

double SettingsManager::fetch(const Setting<double>& setting) {
    return std::clamp(fetch(setting.name).numberOr(setting.defaultValue), setting.minimum, setting.maximum);
}

void SettingsManager::update(std::string_view name, const Value& value) {
    SettingsManager& self = instance();
    const std::string key(name);
    // Read before the write, which would replace it. The event goes out even if both values are
    // equal.
    Value previousValue = self.read(key);
    self.write(key, value);
    self.dispatchEvent(SettingsEvent({key, value, std::move(previousValue)}));
}

void SettingsManager::flush(bool force) {
    instance().save(force);
}

// While the store is locked, an empty token need not mean that there is none.
bool SettingsManager::isTokenLocked() {
    return instance()._protectedStore.isLocked() && fetch(setting::TOKEN).empty();
}

void SettingsManager::onDispose() {
    // The timer's callback goes through instance(), which throws once the manager is gone.
    _flushTimer.stop();
    if (!save(false))
        platform::trace("[settings] The last changes are lost.");
    Manager::onDispose();
}

bool SettingsManager::save(bool force) {
    try {
        if (_dirty || force) {
            _store.flush();
            // Cleared after the flush has returned, so that an exception keeps the changes marked.
            // The protected store is flushed each time, because its changes do not set _dirty.
            _dirty = false;
        }
        _protectedStore.flush();
    } catch (const platform::Error& error) {
        failed(error);
        return false;
    }
    if (std::exchange(_isFailing, false))
        platform::trace("[settings] The settings are written after all.");
    return true;
}

// Traces the first of a run of failures. Three failed saves and then a good one give two lines,
// one here and one in save.
void SettingsManager::failed(const platform::Error& error) {
    if (!std::exchange(_isFailing, true))
        platform::trace("[settings] Keeping the settings in memory until they can be written: {}",
                        error.what());
}

Value SettingsManager::read(const std::string& name) const {
    if (name != setting::TOKEN.name)
        return _store.get(name);
    const auto token = _protectedStore.get(name);
    return token ? Value(*token) : Value();
}

void SettingsManager::write(const std::string& name, const Value& value) {
    if (name != setting::TOKEN.name) {
        _store.set(name, value);
        _dirty = true;
        return;
    }
    try {
        // Null removes the token, and one equal to the stored token is not set again.
        if (value.isNull())
            _protectedStore.remove(name);
        else if (read(name) != value)
            _protectedStore.set(name, value.asText());
    } catch (const platform::Error& error) {
        failed(error);
    }
}

// Earlier builds kept the token among the other settings.
void SettingsManager::moveTokenToProtectedStore() {
    const std::string name(setting::TOKEN.name);
    const Value exposed = _store.get(name);
    if (!exposed.isText())
        return;
    // A token already in the protected store wins over the plain copy, which is removed in either
    // case.
    if (!_protectedStore.get(name))
        write(name, exposed);
    _store.remove(name);
    _dirty = true;
    // Saved at once, so that the plain copy does not stay in storage until the timer fires.
    save(false);
}

void SettingsManager::startFlushing() {
    _flushTimer.start(
        FLUSH_INTERVAL, platform::Timer::ENDLESS, [] { flush(); });
}

// After a successful save the timer stays stopped until ACTIVATE starts it again.
void SettingsManager::device_deactivate() {
    _flushTimer.stop();
    // What cannot be written now is tried again while the timer runs.
    if (!save(false))
        startFlushing();
}

} // namespace qrn::card_games::client_core
