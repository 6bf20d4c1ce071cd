#pragma once

#include "card_games/client_core/events/SettingsEvent.h"
#include "card_games/client_core/managers/Manager.h"
#include "card_games/client_core/managers/Setting.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Timer.h"
#include "platform/storage/ProtectedStore.h"
#include "platform/storage/SharedObject.h"

namespace qrn::card_games::client_core {

// The choices and the identity that outlive a run. A change is in memory and announced at once, and on disk
// within a second or when the application goes to the background. The server token lives apart, in the
// protected store, which is written at once. What cannot be written stays in memory and is tried again every
// second; only the first failure is traced.
class SettingsManager : public Manager<SettingsManager> {
public:
    static constexpr std::string_view NAME = "SettingsManager";
    static constexpr double FLUSH_INTERVAL = 1000;
    // Room for every setting, many times over.
    static constexpr std::size_t MAX_STORE_SIZE = 64 * 1024;

    explicit SettingsManager(SingletonBlocker);

    // The default stands in for a value that is absent or of another type.
    static platform::Value fetch(std::string_view name, const platform::Value& defaultValue = {});
    static std::string fetch(const Setting<std::string_view>& setting);
    static bool fetch(const Setting<bool>& setting);
    static int fetch(const Setting<int>& setting);
    static double fetch(const Setting<double>& setting);

    static void update(std::string_view name, const platform::Value& value);
    static void flush(bool force = false);

    // Whether the player has a token that this run cannot read, and none in its place.
    static bool isTokenLocked();

protected:
    void onDispose() override;

private:
    platform::Value read(const std::string& name) const;
    void write(const std::string& name, const platform::Value& value);
    // Whether all is written. Never throws.
    bool save(bool force);
    void failed(const platform::Error& error);
    void moveTokenToProtectedStore();
    void startFlushing();
    void device_deactivate();

    platform::SharedObject _store;
    platform::ProtectedStore _protectedStore;
    platform::Timer _flushTimer;
    bool _dirty = false;
    bool _isFailing = false;
};

} // namespace qrn::card_games::client_core
