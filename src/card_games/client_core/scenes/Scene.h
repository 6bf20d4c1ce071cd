#pragma once

#include "card_games/client_core/layers/Layer.h"
#include "card_games/client_core/resources/ResourceTracker.h"
#include "card_games/client_core/scenes/SceneOptions.h"

namespace qrn::card_games::client_core {

class Scene;

// A class of scene together with its options: each call builds a new scene of them.
using SceneClass = std::function<std::shared_ptr<Scene>()>;

// One screen, owned by the SceneManager for as long as it is shown: a stack of layers, an alert layer on top
// of them, and a tracker whose running requests end with the scene. A scene is never shown twice; when the
// stage changes its size, a new one with the same options takes its place.
//
// A subclass names its options as `Options` if it has its own, takes them in its constructor, and builds its
// widgets in `setup`.
class Scene : public platform::Sprite {
public:
    using Options = SceneOptions;

    static constexpr int DEFAULT_LAYER_COUNT = 3;

    explicit Scene(const SceneOptions& opts = {});

    const SceneOptions& opts() const { return _opts; }
    ResourceTracker& tracker() { return _tracker; }
    Layer& getLayer(int index) const { return *_layers.at(index); }

    // The screen's name in the analytics.
    virtual std::string trackingName() const;

    // False leaves the back key to the host, which sends the application to the background.
    virtual bool handleBackButton() { return false; }

    // A modal alert with the one button "Continue". It closes with the scene.
    void continueAlert(std::string message, std::string title, std::function<void()> onContinue = {});

    virtual void sceneStart() {}
    virtual void sceneStop() {}

protected:
    void onDispose() override;

    // Overrides call the base first.
    virtual void setup();
    virtual void reachedStage() { setup(); }
    virtual void resize();

    Layer& alertLayer() const { return *_alertLayer; }

    // Shows the popup until it dispatches Event::CLOSE. A modal one gets a shade that takes all other
    // touches.
    void showPopup(std::shared_ptr<platform::DisplayObject> popup, bool modal = false);

    // Replaces this scene by a new one of its class, with the same options.
    void transitionToSelf();

private:
    friend class SceneManager;

    void stage_resize();

    SceneOptions _opts;
    SceneClass _sceneClass;
    std::vector<std::shared_ptr<Layer>> _layers;
    std::shared_ptr<Layer> _alertLayer;
    ResourceTracker _tracker;
    platform::Subscription _resizeListener;
};

} // namespace qrn::card_games::client_core
