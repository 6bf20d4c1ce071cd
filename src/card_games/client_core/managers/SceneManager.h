#pragma once

#include "card_games/client_core/managers/Manager.h"
#include "card_games/client_core/scenes/Scene.h"

namespace platform {
class Tween;
}

namespace qrn::card_games::client_core {

// Shows exactly one scene at a time, and replaces it through a transition. A transition runs from start to
// end inside the call, and may be asked for from anywhere, even from the `setup` of the scene that it
// replaces.
class SceneManager : public Manager<SceneManager> {
public:
    static constexpr std::string_view NAME = "SceneManager";

    explicit SceneManager(SingletonBlocker) {}

    const std::shared_ptr<Scene>& currentScene() const { return _currentScene; }

    template <class Kind>
    static SceneClass classOf(typename Kind::Options opts = {}) {
        return [opts = std::move(opts)] { return std::make_shared<Kind>(opts); };
    }

    // The new scene is constructed while the old one is still current, and set up after that has gone.
    template <class Kind>
    void transitionToClass(typename Kind::Options opts = {}) {
        transitionToClass(classOf<Kind>(std::move(opts)));
    }
    void transitionToClass(const SceneClass& sceneClass);

private:
    // The black cover over a new scene, and the tween that fades it out.
    struct Shade {
        std::shared_ptr<platform::DisplayObject> quad;
        std::shared_ptr<platform::Tween> fade;
    };

    void transition(const std::shared_ptr<Scene>& scene);
    void transitionInstant(const std::shared_ptr<Scene>& scene);
    void transitionFade(const std::shared_ptr<Scene>& scene);
    void purgeAnimations();

    std::shared_ptr<Scene> _currentScene;
    std::vector<Shade> _shades;
};

} // namespace qrn::card_games::client_core
