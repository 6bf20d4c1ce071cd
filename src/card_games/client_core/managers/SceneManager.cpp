/*
 * Replaces the scene on the stage within a single call: the new scene is built, the old one
 * stopped and removed, running animations are cleared, and the new one is added and started. A
 * fade is the same instant change with a black quad laid over the result, which the shared juggler
 * then fades out. _shades remembers these covers, so that the next transition can take away one
 * whose fade it cancels.
 */
#include "card_games/client_core/managers/SceneManager.h"

#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/managers/AnalyticsManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/managers/JuggleManager.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Quad.h"
#include "platform/display/Tween.h"
#include "platform/host/Host.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Trace.h"

namespace qrn::card_games::client_core {
namespace {

constexpr double FADE_SECONDS = 0.25;

} // namespace

void SceneManager::transitionToClass(const SceneClass& sceneClass) {
    const platform::CallScope scope;
    const auto scene = sceneClass();
    scene->_sceneClass = sceneClass;
    transition(scene);
}

void SceneManager::transition(const std::shared_ptr<Scene>& scene) {
    platform::trace("[scene] Transitioning");
    if (_currentScene)
        _currentScene->sceneStop();

    const std::string_view effect = scene->opts().effect;
    if (effect == SceneOptions::TRANSITION_FADE)
        transitionFade(scene);
    else if (effect == SceneOptions::TRANSITION_INSTANT)
        transitionInstant(scene);
    else
        throw platform::Error(fmt::format("Unknown scene transition style: {}", effect));
}

void SceneManager::transitionInstant(const std::shared_ptr<Scene>& scene) {
    // The pointer is emptied before the removal, so currentScene() is null while the old scene
    // goes.
    if (const auto old = std::exchange(_currentScene, nullptr))
        old->removeFromParent(true);
    purgeAnimations();
    // Code run by the removal or the purge may have asked for a transition of its own and set a
    // scene, which the assignment below would overwrite.
    if (_currentScene)
        throw platform::Error("Attempted to add current scene before removing old one.");
    platform::Host::current().reclaimMemory();

    // The scene is current and on the stage before it starts, so code run by sceneStart finds it
    // in place.
    _currentScene = scene;
    Bootstrap::displayEngine().root()->addChild(scene);
    AnalyticsManager::instance().trackScene(scene->trackingName());
    scene->sceneStart();
}

void SceneManager::transitionFade(const std::shared_ptr<Scene>& scene) {
    transitionInstant(scene);

    const auto quad = Bootstrap::displayEngine().root()->add<platform::Quad>(
        DeviceManager::fullScreenWidth(), DeviceManager::fullScreenHeight(), 0x000000);
    const auto fade = std::make_shared<platform::Tween>(*quad, FADE_SECONDS);
    fade->fadeTo(0).onComplete([quad] { quad->removeFromParent(true); });
    JuggleManager::juggler().add(fade);
    _shades.push_back({quad, fade});
}

void SceneManager::purgeAnimations() {
    // A shade whose fade is cut short would stay on the stage for good.
    BetterJuggler& juggler = JuggleManager::juggler();
    // A fade that has finished is no longer in the juggler and has removed its quad itself. The
    // juggler must be asked before removeAll empties it.
    for (const Shade& shade : _shades)
        if (juggler.contains(shade.fade))
            shade.quad->removeFromParent(true);
    std::erase_if(_shades, [](const Shade& shade) { return shade.quad->isDisposed(); });
    juggler.removeAll();
}

} // namespace qrn::card_games::client_core
