/*
 * Takes the application from launch to the game's own start-up, and down again at the end. start()
 * registers the error handler and builds the display engine; once the engine reports its root, the
 * initializer is made and takes over. The static getters go through the singleton instance, so
 * they need an initialized Bootstrap, and displayEngine() also needs start() to have built the
 * engine.
 */
#include "card_games/client_core/Bootstrap.h"

#include "card_games/client_core/GameInitializer.h"
#include "card_games/client_core/UncaughtErrors.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/ResizeEvent.h"
#include "platform/display/Stage.h"
#include "platform/host/Host.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Trace.h"
#include "platform/storage/Directory.h"

namespace qrn::card_games::client_core {

using platform::DisplayEngine;

Bootstrap::Bootstrap(SingletonBlocker, InitializerClass klass, platform::Host& parent)
    : _initializerClass(std::move(klass)), _host(parent) {
    platform::trace("[bootstrap] ios={}, android={}", DeviceManager::isIos(), DeviceManager::isAndroid());
}

void Bootstrap::start() {
    auto& loop = platform::EventLoop::current();
    // The handler is registered before any start-up work, so that an error while the display
    // engine is being set up already finds it.
    _subscriptions += loop.handleUncaughtErrors(handleUncaughtError);
    loop.guard([this] { startDisplayEngine(); });
}

void Bootstrap::shutDown() {
    // Scenes and widgets still call on the managers while they go.
    if (isInitialized() && instance()._displayEngine)
        displayEngine().stage()->removeChildren(true);
    tearDownManagers();
}

DisplayEngine& Bootstrap::displayEngine() {
    return *instance()._displayEngine;
}

const std::string& Bootstrap::appVersion() {
    return instance()._host.descriptor().versionLabel;
}

const std::string& Bootstrap::appIdentifier() {
    return instance()._host.descriptor().id;
}

platform::Directory Bootstrap::applicationDirectory() {
    return platform::Directory(instance()._host.applicationDirectory());
}

platform::Directory Bootstrap::storageDirectory() {
    return platform::Directory(instance()._host.storageDirectory());
}

const platform::Kits& Bootstrap::kits() {
    return instance()._host.kits();
}

void Bootstrap::onDispose() {
    // The initializer goes first, then the host lets go of the engine, and only then is the engine
    // disposed of. It is null if shutdown comes before startDisplayEngine().
    _initializer.reset();
    _host.attach(nullptr);
    if (_displayEngine)
        _displayEngine->dispose();
    Manager::onDispose();
}

void Bootstrap::startDisplayEngine() {
    const platform::Rectangle viewport{0, 0, static_cast<double>(_host.stageWidth()),
                                       static_cast<double>(_host.stageHeight())};
    _displayEngine = std::make_shared<DisplayEngine>(viewport);
    // Both listeners are in place before start() below, so neither an early resize nor the
    // creation of the root is missed.
    _subscriptions += _displayEngine->stage()->addEventListener(platform::ResizeEvent::RESIZE, this,
                                                                &Bootstrap::stage_resize);
    _subscriptions +=
        _displayEngine->addEventListener(DisplayEngine::ROOT_CREATED, this, &Bootstrap::engine_rootCreated);
    _host.setFrameRate(FRAME_RATE);
    _host.attach(_displayEngine);
    _displayEngine->start();
}

void Bootstrap::stage_resize(platform::ResizeEvent& event) {
    platform::trace("[bootstrap] resize: width={}, height={}", event.width, event.height);
    // Viewport and stage get the same size, so that their scale stays one to one: a resize to 1024
    // by 768 makes both 1024 by 768.
    _displayEngine->setViewport({0, 0, event.width, event.height});
    _displayEngine->stage()->setStageSize(event.width, event.height);
}

void Bootstrap::engine_rootCreated() {
    // Kept in a member because the queued tasks hold a bare pointer to the initializer and run
    // after this method's call to setup() has queued them.
    _initializer = _initializerClass();
    _initializer->setup();
}

} // namespace qrn::card_games::client_core
