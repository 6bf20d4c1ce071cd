/*
 * Runs the hearts application inside a test and lets the test act and look as a player would.
 * Configuration and host options are gathered first and handed over when the host and the
 * application are built; from then on, the clock moves through the inherited loop. Queries walk
 * the display tree afresh on each call, and taps go through the host as pointer input. Stopping
 * takes down the application before its host but leaves settings and storage, so a restart finds
 * the earlier files.
 */
#include "support/TestApp.h"

#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/GameInitializer.h"
#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/managers/SceneManager.h"
#include "card_games/hearts_core/EmbeddedAssets.h"
#include "card_games/hearts_core/Main.h"
#include "platform/controls/Alert.h"
#include "platform/controls/PushButton.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Error.h"
#include "support/LoopbackServer.h"

#include <fmt/core.h>

#include <algorithm>

namespace support {

using client_core::Bootstrap;
using client_core::SceneManager;
using platform::Error;
namespace hearts_core = qrn::card_games::hearts_core;

namespace {

// A little more than a scene or an alert needs to fade in.
constexpr double FADE_MS = 350;

class ManagersOnly : public client_core::GameInitializer {
public:
    explicit ManagersOnly(client_core::Configuration config) : _config(std::move(config)) {}

private:
    client_core::Configuration configuration() const override { return _config; }

    client_core::Configuration _config;
};

// Appends the visible descendants depth first, each parent before its children, so that the
// topmost object comes last. A hidden or fully transparent object is skipped with its whole
// subtree, but one that is covered by another still counts.
void collectVisible(const platform::Sprite& parent, platform::Sprite::Children& found) {
    for (const auto& child : parent.children()) {
        if (!child->visible() || child->alpha() == 0)
            continue;
        found.push_back(child);
        if (const auto* sprite = dynamic_cast<const platform::Sprite*>(child.get()))
            collectVisible(*sprite, found);
    }
}

} // namespace

TestApp::TestApp(TestHostOptions hostOptions)
    : _hostOptions(std::move(hostOptions)), _config(hearts_core::heartsConfiguration()) {
    // Replaces any storage directory that the caller passed.
    _hostOptions.storageDirectory = _storage.path();
    _config.env = "dev";
    _config.ads.connectionTest = {"127.0.0.1", LoopbackServer::CLOSED_PORT};
    useServer(LoopbackServer::CLOSED_PORT);
}

TestApp::~TestApp() {
    // Cancelled before the members go, because the handler throws, and an exception that leaves a
    // destructor ends the process.
    _errorWatch.cancel();
}

void TestApp::useServer(int port) {
    // Both entries get the same address, so switching `env` between the two does not change the
    // server that is reached.
    _config.servers["dev"] = _config.servers["prod"] = {"127.0.0.1", port};
}

void TestApp::launch() {
    createHost();
    _application = std::make_shared<hearts_core::Main>(*_host, _config);
    watchForErrors();
}

void TestApp::start() {
    launch();
    advance(FADE_MS);
}

void TestApp::startManagers() {
    createHost();
    hearts_core::EmbeddedAssets::registerFonts();
    // A shared_ptr calls its deleter even for a null pointer, so dropping `_application` shuts the
    // bootstrap down, just as it destroys the real application after `launch`. It is set before
    // the bootstrap starts, so a start that throws is cleaned up too.
    _application = std::shared_ptr<void>(
        nullptr, [](void*) { Bootstrap::shutDown(); });
    Bootstrap::initialize([this] { return std::make_shared<ManagersOnly>(_config); }, *_host).start();
    watchForErrors();
    settle();
}

void TestApp::stop() {
    // Deactivation is delivered while the application and the host both still exist. The
    // application then goes before the host, to which it was given a reference.
    _host->deactivate();
    _errorWatch.cancel();
    _application.reset();
    _host.reset();
}

void TestApp::restart() {
    stop();
    start();
}

std::string TestApp::sceneName() const {
    const auto current = currentScene();
    return current ? current->trackingName() : "";
}

void TestApp::waitForScene(std::string_view name, double maxMs) {
    if (!advanceUntil([&] { return sceneName() == name; }, maxMs))
        throw Error(fmt::format("Waited for the scene {}, but {} is shown.", name, sceneName()));
    // This comes on top of `maxMs`, which limits only the wait for the scene to become current.
    advance(FADE_MS);
}

std::shared_ptr<platform::DisplayObject> TestApp::picture(std::string_view textureName) const {
    const auto texture = client_core::AssetManager::texture(textureName);
    auto images = visible<platform::Image>();
    std::erase_if(images, [&texture](const auto& image) { return image->texture() != texture; });
    // The list runs from bottom to top, so the last match is the topmost.
    return images.empty() ? nullptr : images.back();
}

void TestApp::tapPicture(std::string_view textureName) {
    const auto found = picture(textureName);
    if (!found)
        throw Error(fmt::format("The scene {} does not show {}.", sceneName(), textureName));
    _host->tap(*found);
}

std::vector<std::string> TestApp::texts() const {
    std::vector<std::string> found;
    for (const auto& field : visible<platform::TextField>())
        found.push_back(field->text());
    return found;
}

bool TestApp::showsText(std::string_view text) const {
    // Compares whole texts; a part of a field's text does not match.
    return std::ranges::count(texts(), text) > 0;
}

std::shared_ptr<platform::Alert> TestApp::alert() const {
    const auto showing = platform::Alert::showing();
    return showing.empty() ? nullptr : showing.back();
}

std::string TestApp::alertTitle() const {
    return alert() ? alert()->title() : "";
}

// Looks at the topmost alert only. A missing alert ends in the same error as a missing button,
// with an empty title in the message. Of two buttons with the same label, the first is tapped.
void TestApp::tapAlertButton(std::string_view label) {
    if (const auto top = alert()) {
        for (const auto& button : top->buttons()) {
            if (button->label() == label) {
                _host->tap(*button);
                return;
            }
        }
    }
    throw Error(fmt::format(R"(The alert "{}" has no button "{}".)", alertTitle(), label));
}

void TestApp::createHost() {
    _host = std::make_unique<TestHost>(*this, _hostOptions);
}

void TestApp::watchForErrors() {
    if (_allowsUncaughtErrors)
        return;
    _errorWatch = loop().handleUncaughtErrors([](const platform::UncaughtError& error) {
        throw std::runtime_error(fmt::format("{}\n{}", error.message, error.stackTrace));
    });
}

std::shared_ptr<client_core::Scene> TestApp::currentScene() const {
    // Right after a launch there may be no scene manager yet. The null makes `sceneName` empty, so
    // `waitForScene` can begin polling that early.
    return SceneManager::isInitialized() ? SceneManager::instance().currentScene() : nullptr;
}

platform::Sprite::Children TestApp::visibleObjects() const {
    platform::Sprite::Children found;
    collectVisible(*Bootstrap::displayEngine().stage(), found);
    return found;
}

} // namespace support
