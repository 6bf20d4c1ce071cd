/*
 * Builds a screen's layers when it reaches the stage, not in the constructor, and ends its
 * requests when it is disposed. A change of the stage's size is not laid out anew: the scene asks
 * the SceneManager for a successor. Popups go to the alert layer, each in a container of its own.
 */
#include "card_games/client_core/scenes/Scene.h"

#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/managers/SceneManager.h"
#include "platform/controls/Alert.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Error.h"

namespace qrn::card_games::client_core {

using platform::Event;

namespace {

constexpr double MODAL_SHADE_ALPHA = 0.5;

} // namespace

Scene::Scene(const SceneOptions& opts) : _opts(opts) {
    // The method is virtual, so this reaches the subclass's override, and setup runs when its
    // constructor is through.
    _subscriptions += addEventListener(Event::ADDED_TO_STAGE, this, &Scene::reachedStage);
    _resizeListener =
        Bootstrap::displayEngine().stage()->addEventListener(Event::RESIZE, this, &Scene::stage_resize);
}

std::string Scene::trackingName() const {
    throw platform::Error(
        "You must override this method and provide a tracking name.  Should match class name.");
}

void Scene::continueAlert(std::string message, std::string title, std::function<void()> onContinue) {
    platform::Alert::show(std::move(title), std::move(message), {{"Continue", std::move(onContinue)}}, this);
}

void Scene::onDispose() {
    Sprite::onDispose();
    // The stage is not part of the scene, so its listener has to be taken off here.
    _resizeListener.cancel();
    _tracker.dispose();
}

void Scene::setup() {
    for (int index = 0; index < _opts.layerCount.value_or(DEFAULT_LAYER_COUNT); ++index)
        _layers.push_back(add<Layer>());
    // Added last, so that it lies above the numbered layers, which are 0 to 2 by default.
    _alertLayer = add<Layer>();
}

void Scene::resize() {
    transitionToSelf();
}

void Scene::showPopup(std::shared_ptr<platform::DisplayObject> popup, bool modal) {
    // Shade and popup share a container, so that they go together.
    const auto overlay = _alertLayer->add<platform::Sprite>();
    // The shade is added before the popup and so lies under it.
    if (modal) {
        overlay
            ->add<platform::Quad>(DeviceManager::fullScreenWidth(), DeviceManager::fullScreenHeight(),
                                  0x000000)
            ->setAlpha(MODAL_SHADE_ALPHA);
    }
    // CLOSE disposes the overlay, not just the popup. The listener is added before the popup is
    // moved away below, and detached because no member keeps the subscription.
    popup->addEventListener(Event::CLOSE, overlay.get(), &Disposable::dispose).detach();
    overlay->addChild(std::move(popup));
}

void Scene::transitionToSelf() {
    // Needs _sceneClass, which the constructor leaves empty.
    SceneManager::instance().transitionToClass(_sceneClass);
}

void Scene::stage_resize() {
    // One resize is enough to replace the scene; further ones during the transition must not start
    // another.
    _resizeListener.cancel();
    resize();
}

} // namespace qrn::card_games::client_core
