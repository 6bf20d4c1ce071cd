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
    : _store(Bootstrap::storageDirectory(), "settings"),
      _protectedStore(Bootstrap::storageDirectory(), Bootstrap::instance().host().keyring()) {
    moveTokenToProtectedStore();
    auto& device = DeviceManager::instance();
    _subscriptions += device.addEventListener(ProcEvent::ACTIVATE, this, &SettingsManager::startFlushing);
    _subscriptions +=
        device.addEventListener(ProcEvent::DEACTIVATE, this, &SettingsManager::device_deactivate);
    startFlushing();
}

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

int SettingsManager::fetch(const Setting<int>& setting) {
    return std::clamp(fetch(setting.name).intOr(setting.defaultValue), setting.minimum, setting.maximum);
}

double SettingsManager::fetch(const Setting<double>& setting) {
    return std::clamp(fetch(setting.name).numberOr(setting.defaultValue), setting.minimum, setting.maximum);
}

void SettingsManager::update(std::string_view name, const Value& value) {
    SettingsManager& self = instance();
    const std::string key(name);
    Value previousValue = self.read(key);
    self.write(key, value);
    self.dispatchEvent(SettingsEvent({key, value, std::move(previousValue)}));
}

void SettingsManager::flush(bool force) {
    SettingsManager& self = instance();
    if (self._dirty || force) {
        self._store.flush();
        self._dirty = false;
    }
}

bool SettingsManager::isTokenLocked() {
    return instance()._protectedStore.isLocked() && fetch(setting::TOKEN).empty();
}

void SettingsManager::onDispose() {
    _flushTimer.stop();
    try {
        flush();
    } catch (const platform::Error& error) {
        platform::trace("Unable to write the settings: {}", error.what());
    }
    Manager::onDispose();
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
    } else if (value.isNull()) {
        _protectedStore.remove(name);
    } else if (read(name) != value) {
        _protectedStore.set(name, value.asText());
    }
}

// Earlier builds kept the token among the other settings.
void SettingsManager::moveTokenToProtectedStore() {
    const std::string name(setting::TOKEN.name);
    const Value exposed = _store.get(name);
    if (!exposed.isText())
        return;
    if (!_protectedStore.get(name))
        _protectedStore.set(name, exposed.asText());
    _store.remove(name);
    _store.flush();
}

void SettingsManager::startFlushing() {
    _flushTimer.start(
        FLUSH_INTERVAL, platform::Timer::ENDLESS, [] { flush(); });
}

void SettingsManager::device_deactivate() {
    _flushTimer.stop();
    flush();
}

} // namespace qrn::card_games::client_core
