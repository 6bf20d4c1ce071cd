#pragma once

#include "card_games/client_core/scenes/Scene.h"
#include "card_games/hearts_core/engine/EngineKind.h"

namespace qrn::card_games::client_core {
class NewsButton;
}

namespace qrn::card_games::hearts_core {

// What the table says when it is left.
struct MainMenuOptions : client_core::SceneOptions {
    // The application went to the background during a game, which is to go on when it comes back.
    bool autoReconnect = false;
    std::optional<EngineKind> engineClass;
};

// The hub of the game, from which the games start and the other screens open. Each time it is built it also
// delivers the error reports, counts a launch, and asks the server whether there is news.
class MainMenu : public client_core::Scene {
public:
    using Options = MainMenuOptions;

    explicit MainMenu(const MainMenuOptions& opts);

    std::string trackingName() const override { return "MainMenu"; }

protected:
    void setup() override;

private:
    void addMenuButtons();
    void addIcons();
    void addLogo();
    void addVersionLabel();
    std::shared_ptr<platform::DisplayObject> addButton(const std::string& name, std::function<void()> action);

    void requestLatestArticleId();
    void singlePlayer_triggered();
    void logo_triggered();
    void device_activate();

    MainMenuOptions _options;
    std::shared_ptr<client_core::NewsButton> _newsButton;
    int _logoTaps = 0;
};

} // namespace qrn::card_games::hearts_core
