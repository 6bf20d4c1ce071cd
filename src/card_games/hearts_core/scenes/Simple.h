#pragma once

#include "card_games/client_core/scenes/Scene.h"

namespace qrn::card_games::client_core {
class MuteButton;
class ScaledButton;
} // namespace qrn::card_games::client_core

namespace qrn::card_games::hearts_core {

// The base of every secondary screen: the backdrop, a mute button, and a menu button that leads to the main
// menu, as the back key does.
class Simple : public client_core::Scene {
public:
    using Scene::Scene;

    std::string trackingName() const override { return "Simple"; }
    bool handleBackButton() override;

protected:
    client_core::Layer& bgLayer() const { return getLayer(0); }
    client_core::Layer& hudLayer() const { return getLayer(2); }

    void setup() override;
    virtual void transitionToMainMenu();

    std::shared_ptr<client_core::ScaledButton> _menuButton;
    std::shared_ptr<client_core::MuteButton> _muteButton;
};

} // namespace qrn::card_games::hearts_core
