/*
 * Answers questions about the device and the screen from the host and the stage, and reacts to the
 * host's key and activation events. The back key goes to the current scene. Activation changes are
 * passed on as ProcEvents, and on Android a timer ends the program when it stays inactive too
 * long.
 */
#include "card_games/client_core/managers/DeviceManager.h"

#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/managers/ConfigManager.h"
#include "card_games/client_core/managers/SceneManager.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Stage.h"
#include "platform/host/Host.h"
#include "platform/host/KeyboardEvent.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Trace.h"

#include <algorithm>

namespace qrn::card_games::client_core {

using platform::Host;

namespace {

const platform::Capabilities& capabilities() {
    return Host::current().capabilities();
}

bool osMentions(std::string_view text) {
    return capabilities().os.find(text) != std::string::npos;
}

} // namespace

DeviceManager::DeviceManager(SingletonBlocker) {
    Host& host = Bootstrap::instance().host();
    _subscriptions +=
        host.addEventListener(platform::KeyboardEvent::KEY_DOWN, this, &DeviceManager::host_keyDown);
    _subscriptions += host.addEventListener(Host::ACTIVATE, this, &DeviceManager::host_activate);
    _subscriptions += host.addEventListener(Host::DEACTIVATE, this, &DeviceManager::host_deactivate);
}

bool DeviceManager::isIos() {
    return capabilities().os.starts_with("iPhone");
}

bool DeviceManager::isAndroid() {
    return capabilities().version.starts_with("AND");
}

bool DeviceManager::isSim() {
    // An iPhone system that names x86_64 runs on a desktop processor, hence in a simulator.
    return capabilities().isDesktop || osMentions("Mac OS") || (isIos() && osMentions("x86_64"));
}

bool DeviceManager::isTablet() {
    return capabilities().isTablet();
}

std::string_view DeviceManager::platform() {
    // Whatever is not Android reports "ios", desktops included.
    if (!isAndroid())
        return "ios";
    return ConfigManager::instance().config().amazon ? "amazon" : "android";
}

double DeviceManager::fullScreenWidth() {
    return Bootstrap::displayEngine().stage()->stageWidth();
}

double DeviceManager::fullScreenHeight() {
    return Bootstrap::displayEngine().stage()->stageHeight();
}

double DeviceManager::scaleFactor() {
    return Bootstrap::displayEngine().viewport().height / STANDARD_HEIGHT;
}

int DeviceManager::scaledFontSize(int fontSize) {
    // Truncated, then raised to the minimum: at a scale of 1.5, size 15 gives 22.5 and so 22, if
    // the minimum is no larger.
    return std::max(MINIMUM_FONT_SIZE, platform::truncateToInt(scaleFactor() * fontSize));
}

void DeviceManager::onDispose() {
    // A timer left running would still end the program after this manager is gone.
    _deathTimer.stop();
    Manager::onDispose();
}

void DeviceManager::host_keyDown(platform::KeyboardEvent& event) {
    if (event.keyCode != platform::key::BACK || !SceneManager::isInitialized())
        return;
    const auto scene = SceneManager::instance().currentScene();
    // When the scene does not handle the key, the event stays untouched and the host's default
    // action can follow.
    if (scene && scene->handleBackButton()) {
        event.stopPropagation();
        event.preventDefault();
    }
}

void DeviceManager::host_activate() {
    dispatchEvent(ProcEvent(ProcEvent::ACTIVATE));
    if (isAndroid()) {
        platform::trace("[death_timer] Stopping.");
        _deathTimer.stop();
    }
}

void DeviceManager::host_deactivate() {
    Host::current().reclaimMemory();
    dispatchEvent(ProcEvent(ProcEvent::DEACTIVATE));
    // A repeated deactivation does not restart the countdown.
    if (isAndroid() && !_deathTimer.running()) {
        platform::trace("[death_timer] Starting.");
        // The timeout is in seconds and the timer takes milliseconds.
        _deathTimer.start(DEATH_TIMEOUTH * 1000, 1, [] { Host::current().exit(0); });
    }
}

} // namespace qrn::card_games::client_core
