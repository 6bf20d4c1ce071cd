#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/Value.h"

namespace qrn::card_games::client_core {

struct SettingChange {
    std::string name;
    platform::Value value;
    platform::Value previousValue;
};

// A setting was written, perhaps with the value that it already had.
class SettingsEvent : public platform::Event {
public:
    static constexpr platform::EventType<SettingsEvent> CHANGED{"settings_event_changed"};

    explicit SettingsEvent(SettingChange change) : Event(CHANGED), data(std::move(change)) {}

    const SettingChange data;
};

} // namespace qrn::card_games::client_core
