#pragma once

#include "card_games/client_core/events/AdEvent.h"
#include "card_games/client_core/managers/Manager.h"

#include <optional>

namespace qrn::card_games::client_core {

class AdInterface;

// Shows the full-screen advertisements between games. A request goes to the first network that is available,
// and falls through to the next for as long as they fail. It dispatches AdEvent, but a request may also stay
// without any answer, so the caller needs a time-out.
class AdManager : public Manager<AdManager> {
public:
    static constexpr std::string_view NAME = "AdManager";

    explicit AdManager(SingletonBlocker);

    bool shouldShowAds() const;
    bool interstitialReady() const;
    bool interstitialShowing() const;

    void showInterstitial();
    void preloadInterstitials();
    // Withdraws the request; an advertisement that is showing stays.
    void cancelInterstitial();

protected:
    void onDispose() override;

private:
    void addNetwork(const std::shared_ptr<AdInterface>& network);
    void showFrom(std::size_t position);
    void announce(platform::EventType<AdEvent> type);

    std::vector<std::shared_ptr<AdInterface>> _networks;
    // The position of the network that has the request to show. Only its failure falls through: any other is
    // that of a preload, and must not bring an advertisement into the middle of a game.
    std::optional<std::size_t> _asked;
};

} // namespace qrn::card_games::client_core
