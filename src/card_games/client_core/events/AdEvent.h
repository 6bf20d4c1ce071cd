#pragma once

#include "platform/runtime/Event.h"

namespace qrn::card_games::client_core {

// What became of an interstitial. The adapters dispatch the first three; the AdManager follows each of its
// own with INTERSTITIAL_CHANGED.
class AdEvent : public platform::Event {
public:
    static constexpr platform::EventType<AdEvent> INTERSTITIAL_OPENED{"ad_event_interstitial_opened"};
    static constexpr platform::EventType<AdEvent> INTERSTITIAL_CLOSED{"ad_event_interstitial_closed"};
    static constexpr platform::EventType<AdEvent> INTERSTITIAL_FAILED{"ad_event_interstitial_failed"};
    static constexpr platform::EventType<AdEvent> INTERSTITIAL_CHANGED{"ad_event_interstitial_changed"};

    using Event::Event;
};

} // namespace qrn::card_games::client_core
