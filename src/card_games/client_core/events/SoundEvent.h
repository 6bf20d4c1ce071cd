#pragma once

#include "platform/runtime/Event.h"

namespace qrn::card_games::client_core {

// The player switched the sound off or on. MUTE_CHANGED follows each of the other two.
class SoundEvent : public platform::Event {
public:
    static constexpr platform::EventType<SoundEvent> MUTE_ENABLED{"sound_event_mute_enabled"};
    static constexpr platform::EventType<SoundEvent> MUTE_DISABLED{"sound_event_mute_disabled"};
    static constexpr platform::EventType<SoundEvent> MUTE_CHANGED{"sound_event_mute_changed"};

    using Event::Event;
};

} // namespace qrn::card_games::client_core
