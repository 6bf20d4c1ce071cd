/*
 * Builds the start-up sequence as tasks on one runner and starts it. Work that is done on return
 * is wrapped by initStep(), which completes the task itself; loading of atlases, sounds and movies
 * completes its task later, from a callback of the AssetManager. The asset helpers only queue
 * work, so whatever they are given is copied into the task. The codec and the managers come before
 * the assets, because the loading tasks need the AssetManager, and the game's registration and
 * first scene come last.
 */
#include "card_games/client_core/GameInitializer.h"

#include "card_games/client_core/managers/AdManager.h"
#include "card_games/client_core/managers/AnalyticsManager.h"
#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/managers/AvatarManager.h"
#include "card_games/client_core/managers/ConfigManager.h"
#include "card_games/client_core/managers/DeckManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/managers/ExceptionManager.h"
#include "card_games/client_core/managers/GameCenterManager.h"
#include "card_games/client_core/managers/JuggleManager.h"
#include "card_games/client_core/managers/Oauth2Manager.h"
#include "card_games/client_core/managers/RateManager.h"
#include "card_games/client_core/managers/SceneManager.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/client_core/managers/SinglePlayerManager.h"
#include "card_games/client_core/managers/SoundManager.h"
#include "card_games/client_core/managers/TapjoyManager.h"
#include "card_games/client_core/managers/ViralManager.h"
#include "com/varden/plindle/Plindle.h"
#include "platform/codecs/MessagePack.h"
#include "platform/host/Host.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Trace.h"
#include "wirrel/Wirrel.h"

namespace qrn::card_games::client_core {

using platform::trace;

namespace {

// Queues the directory as a whole and then each required file by its full path, so that a file
// that is missing is still asked for by name. Directory "sounds", name "deal" and extension "wav"
// give "sounds/deal.wav".
void loadDirectory(const std::string& directory, const std::vector<std::string>& requiredNames,
                   std::string_view extension, const std::shared_ptr<Task>& task) {
    AssetManager& assets = AssetManager::instance();
    assets.enqueue(directory);
    for (const std::string& name : requiredNames)
        assets.enqueue(fmt::format("{}/{}.{}", directory, name, extension));
    // Progress is reported repeatedly on the way; only a report of exactly 1 completes the task.
    assets.loadQueue([task](double progress) {
        if (progress == 1)
            task->completed();
    });
}

void loadMovies(const std::vector<std::string>& names, const std::shared_ptr<Task>& task) {
    // With no movies no callback would ever come, and the task would stay open.
    if (names.empty())
        task->completed();
    // The counter is shared because every movie gets its own copy of the callback. With three
    // movies it goes from 3 to 2 to 1 to 0, and the last one to arrive, in whatever order they
    // load, completes the task.
    const auto missing = std::make_shared<std::size_t>(names.size());
    const auto count = [missing, task](const auto&) {
        if (--*missing == 0)
            task->completed();
    };
    for (const std::string& name : names) {
        // A movie that cannot be loaded throws instead of counting down, so the count stays above
        // zero and the task is not completed.
        AssetManager::instance().loadLocalSwf(
            name, count, [name] { throw platform::Error("Unable to load " + AssetManager::swfPath(name)); });
    }
}

// On a simulated Amazon device any build acts as the one from that store.
Configuration forThisDevice(Configuration config) {
    // The flag is only ever raised here: a build already configured for Amazon keeps it on other
    // devices too.
    if (platform::Host::current().simulatedDevice() == platform::SimulatedDevice::AMAZON)
        config.amazon = true;
    return config;
}

} // namespace

void GameInitializer::setup() {
    initStep(
        *_runner, "Wirrel",
        [] {
            wirrel::Wirrel::encoder = msgPackEncoder;
            wirrel::Wirrel::decoder = msgPackDecoder;
        });
    initStep(*_runner, "Managers", [this] { initManagers(); });
    // Called at once, while the tasks are still being queued, and not as a task of its own. The
    // managers do not exist yet at this point, so an override may only add tasks; registerGame()
    // and transition() run later, inside theirs.
    initAssets(*_runner);
    initStep(
        *_runner, "Register", [this] { registerGame(); });
    initStep(*_runner, "Transition", [this] { transition(); });
    _runner->run();
}

std::string GameInitializer::msgPackEncoder(const platform::Value& object) {
    return platform::message_pack::encode(object);
}

platform::Value GameInitializer::msgPackDecoder(std::string_view bytes) {
    // A MessagePack header of five bytes can announce an array of more than four billion values,
    // so the number of values is limited and not just left to the size of the frame.
    return platform::message_pack::decodeAtMost(wirrel::Wirrel::MAX_VALUES_PER_FRAME, bytes);
}

// Turns a plain function into a task. The task is completed only after the step returns, so a step
// that throws leaves it uncompleted, and a step that starts asynchronous work must not be queued
// this way.
void GameInitializer::initStep(OrderedRunner& runner, std::string tag, std::function<void()> step) {
    const auto work = [step = std::move(step)](const auto& task) {
        step();
        task->completed();
    };
    runner.addFunc(work, std::move(tag));
}

void GameInitializer::initAtlases(OrderedRunner& runner, const std::string& atlasesDir,
                                  const std::vector<std::string>& requiredAtlases) {
    // The path and the names are captured by value, since the task runs after the caller's
    // arguments may be gone.
    const auto work = [atlasesDir, requiredAtlases](const auto& task) {
        trace("[loading] Atlases");
        loadDirectory(atlasesDir, requiredAtlases, "png", task);
    };
    runner.addFunc(work, "Atlases");
}

void GameInitializer::initTextures(OrderedRunner& runner, const std::vector<platform::EmbeddedFile>& data) {
    initStep(
        runner, "Textures",
        [data] {
            trace("[loading] Textures");
            for (const auto& [name, texture] : data)
                AssetManager::instance().addEmbeddedTexture(std::string(name), texture);
        });
}

void GameInitializer::initSounds(OrderedRunner& runner, const std::string& soundsDir,
                                 const std::vector<std::string>& requiredSounds) {
    const auto work = [soundsDir, requiredSounds](const auto& task) {
        trace("[loading] Sounds");
        loadDirectory(soundsDir, requiredSounds, "wav", task);
    };
    runner.addFunc(work, "Sounds");
}

void GameInitializer::initSwfs(OrderedRunner& runner, const std::vector<std::string>& data) {
    const auto work = [data](const auto& task) {
        trace("[loading] SWFs");
        loadMovies(data, task);
    };
    runner.addFunc(work, "SWFs");
}

void GameInitializer::initLuas(OrderedRunner& runner, platform::EmbeddedFiles data) {
    initStep(
        runner, "LUAs",
        [data] {
            trace("[loading] LUAs");
            // Each script is added under its own name; nothing here runs it.
            for (const auto& script : data)
                com::varden::plindle::Plindle::addAssetAsFile(std::string(script.name), script);
        });
}

// Each manager may use those before it.
void GameInitializer::initManagers() const {
    // The adjustment for a simulated device is made once, before the configuration is stored, so
    // all that read it from the ConfigManager see the same store.
    ConfigManager::initialize(forThisDevice(configuration()));
    DeviceManager::initialize();
    AnalyticsManager::initialize();
    SettingsManager::initialize();
    // An error in one of the steps above this one is shown to the player but not queued as a
    // report, because queueReport() skips an ExceptionManager that is not initialized.
    ExceptionManager::initialize();
    AssetManager::initialize();
    SceneManager::initialize();
    SoundManager::initialize();
    DeckManager::initialize();
    AdManager::initialize();
    ViralManager::initialize();
    RateManager::initialize();
    GameCenterManager::initialize();
    Oauth2Manager::initialize();
    AvatarManager::initialize();
    JuggleManager::initialize();
    SinglePlayerManager::initialize();
    TapjoyManager::initialize();
}

} // namespace qrn::card_games::client_core
