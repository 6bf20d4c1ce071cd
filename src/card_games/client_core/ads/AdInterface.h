#pragma once

#include "card_games/client_core/events/AdEvent.h"
#include "platform/runtime/EventDispatcher.h"

namespace qrn::card_games::client_core {

// The base of the adapters that stand between the AdManager, which owns them, and the kit of one network. An
// adapter dispatches AdEvent. Apart from `initialize` and the getters, only an available one may be called.
class AdInterface : public platform::EventDispatcher {
public:
    virtual bool available() const = 0;
    bool interstitialShowing() const { return _showing; }
    virtual bool interstitialReady() const = 0;

    virtual void initialize() = 0;
    // Now, or as soon as one is loaded.
    virtual void showInterstitial() = 0;
    // Withdraws the request to show; what is loading goes on, and what is showing stays.
    virtual void cancelInterstitial() { _showOnLoad = false; }
    virtual void preloadInterstitial() = 0;

protected:
    void markOpened() { mark(AdEvent::INTERSTITIAL_OPENED, true); }
    void markClosed() { mark(AdEvent::INTERSTITIAL_CLOSED, false); }
    void markFailed() { mark(AdEvent::INTERSTITIAL_FAILED, false); }

    bool _loading = false;
    bool _showing = false;
    bool _showOnLoad = false;

private:
    void mark(platform::EventType<AdEvent> type, bool showing) {
        _loading = false;
        _showing = showing;
        dispatchEvent(AdEvent(type));
    }
};

} // namespace qrn::card_games::client_core
