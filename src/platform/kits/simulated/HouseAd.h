#pragma once

#include "platform/kits/Overlay.h"

#include <functional>

namespace platform {

// The full-screen advertisement of the simulated networks: a travel poster with a close button.
class HouseAd final : public Overlay {
public:
    // Calls back once the player has closed it.
    static void present(std::string network, std::function<void()> onClosed);

    explicit HouseAd(std::string network) : _network(std::move(network)) {}

    const std::string& network() const { return _network; }

private:
    void build(double width, double height) override;

    std::string _network;
};

} // namespace platform
