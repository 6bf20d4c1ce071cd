/*
 * Lists the start-up work of the game as steps on an ordered runner and names the main menu as the
 * scene that follows. The theme and the loading scene are queued ahead of the larger assets. Small
 * data such as names, the logo and the bitmap font come from the embedded assets, while atlases
 * and sounds are given as paths.
 */
#include "card_games/hearts_core/HeartsInitializer.h"

#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/managers/AvatarManager.h"
#include "card_games/client_core/managers/SceneManager.h"
#include "card_games/client_core/managers/SoundNames.h"
#include "card_games/client_core/scenes/Loading.h"
#include "card_games/hearts_core/EmbeddedAssets.h"
#include "card_games/hearts_core/scenes/MainMenu.h"
#include "platform/codecs/Json.h"
#include "platform/codecs/XmlElement.h"
#include "platform/controls/Theme.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Trace.h"

namespace qrn::card_games::hearts_core {

using namespace client_core;
using platform::trace;

namespace {

void createTheme() {
    trace("[loading] Theme");
    platform::Theme::install({.font = "Neuton", .headingFont = "NeutonExtraBold"});
}

// Keeps the order and any duplicates of the JSON array: ["b","a","b"] gives three names, and an
// empty array gives none.
std::vector<std::string> namesIn(std::string_view json) {
    // Held in a variable so that the list outlives the loop that walks over it.
    const platform::Value list = platform::json::decode(json);
    std::vector<std::string> names;
    for (const platform::Value& name : list.asList())
        names.push_back(name.asText());
    return names;
}

void registerAvatarNames() {
    trace("[loading] Avatar Names");
    AvatarManager::instance().setAvatarNames(namesIn(EmbeddedAssets::avatarNamesJson()));
}

// The picture supplies the texture and the XML describes the font on it, so the two must be
// replaced together.
void registerBitmapFont() {
    platform::TextField::registerBitmapFont(std::make_shared<platform::BitmapFont>(
        AssetManager::textureOfEmbedded(EmbeddedAssets::neutonBitmapPng()),
        platform::XmlElement::parse(EmbeddedAssets::neutonBitmapXml())));
}

} // namespace

void HeartsInitializer::initAssets(OrderedRunner& runner) {
    initStep(runner, "Theme", createTheme);
    // Added directly because this step needs its task, which the plain functions given to initStep
    // do not take. The lambda holds a bare this, so the initializer must outlive the step.
    runner.addFunc([this](const auto& task) { showLoadingScene(task); }, "Scene");
    initStep(runner, "AvatarNames", registerAvatarNames);
    // The atlas names are decoded while the steps are being queued, unlike the avatar names, which
    // are decoded inside their own step.
    initAtlases(runner, "assets/atlases", namesIn(EmbeddedAssets::atlasNamesJson()));
    initStep(runner, "", registerBitmapFont);
    initTextures(runner, {});
    initSounds(runner, "assets/sounds", {sound::ALL.begin(), sound::ALL.end()});
    initSwfs(runner, {"decks/v1"});
    initLuas(runner, EmbeddedAssets::rulesScripts());
}

void HeartsInitializer::transition() {
    SceneManager::instance().transitionToClass<MainMenu>();
}

// Does not complete the task itself but passes it to the scene along with the runner.
void HeartsInitializer::showLoadingScene(const std::shared_ptr<Task>& task) const {
    trace("[loading] Loading scene");
    SceneManager::instance().transitionToClass<Loading>({{}, runner(), task, EmbeddedAssets::logoPng()});
}

} // namespace qrn::card_games::hearts_core
