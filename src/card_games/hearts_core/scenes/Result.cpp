/*
 * Shows how a finished game ended, in three layers: a blurred table behind, the ranking's flags
 * before it, and the logo with its two buttons on top. Everything is built in setup() from the
 * options alone, and sizes are shares of the screen. Sound and fireworks follow from a timer
 * shortly afterwards, so disposal has to deal with a celebration that is still to come as well as
 * one under way.
 */
#include "card_games/hearts_core/scenes/Result.h"

#include "card_games/client_core/layers/Layer.h"
#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/managers/AvatarManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/managers/RateManager.h"
#include "card_games/client_core/managers/SceneManager.h"
#include "card_games/client_core/managers/SoundManager.h"
#include "card_games/client_core/managers/SoundNames.h"
#include "card_games/client_core/widgets/ScaledButton.h"
#include "card_games/client_core/widgets/ScaledImage.h"
#include "card_games/hearts_core/EmbeddedAssets.h"
#include "card_games/hearts_core/scenes/MainMenu.h"
#include "card_games/hearts_core/scenes/Scores.h"
#include "card_games/hearts_core/scenes/play/TableBackdrop.h"
#include "card_games/hearts_core/widgets/ResultFlag.h"
#include "platform/display/GlowFilter.h"

#include <algorithm>

namespace qrn::card_games::hearts_core {

using namespace client_core;
using namespace platform;

namespace {

// The values are the indices passed to getLayer().
enum LayerIndex { BACKGROUND_LAYER, GAME_LAYER, HUD_LAYER };

constexpr int LAST_RANK = 4;
constexpr double GLOW_BLUR = 4;
constexpr double CELEBRATION_DELAY_MS = 250;

void addGlow(DisplayObject& object) {
    object.setFilter(std::make_shared<GlowFilter>(Result::GLOW_COLOR, 1, GLOW_BLUR));
}

// The width that sizes are shares of. On a screen wider than 16:9 the flags would outgrow its height.
double sizingWidth() {
    // At 2400 by 1080 this gives 1920, the width of a 16:9 screen of that height; at 1600 by 1080
    // it stays 1600.
    return std::min(DeviceManager::fullScreenWidth(), DeviceManager::fullScreenHeight() * 16 / 9);
}

// The anchor puts the pivot on one side edge, so a later setPosition() places that edge and the
// button grows away from it.
std::shared_ptr<Button> addButton(Sprite& parent, const std::string& texture, HAlign anchor) {
    auto button = parent.add<ScaledButton>(texture);
    button->alignPivot(anchor, VAlign::CENTER);
    button->scaleToWidth(0.3 * sizingWidth());
    return button;
}

} // namespace

void Result::onDispose() {
    Scene::onDispose();
    // Stopped before the fireworks go, since a late tick would call celebrate() and create them
    // again.
    _celebrationTimer.stop();
    _fireworks.reset();
}

void Result::setup() {
    Scene::setup();
    createBackground();
    createResultFlags();
    createLogoAndButtons();
    RateManager::instance().fireEvent();
    _celebrationTimer.start(CELEBRATION_DELAY_MS, 1, [this] { celebrate(); });
}

// The menu button's listener holds a pointer to this virtual method, so an override in a derived
// class is what gets called.
void Result::transitionToMainMenu() {
    SceneManager::instance().transitionToClass<MainMenu>();
}

void Result::createBackground() {
    Layer& layer = getLayer(BACKGROUND_LAYER);
    addTableBackdrop(layer);
    layer.setStretchBackground(AssetManager::texture("shared/bg_gradient"));
    // The filter sits on the background layer alone, which keeps flags and buttons sharp.
    layer.setFilter(std::make_shared<BlurFilter>());
}

void Result::createResultFlags() {
    // A copy, so the filtering and sorting below leave the options untouched. Ranks outside 1 to 4
    // get no flag, and the stable sort keeps tied players in the order in which the ranking lists
    // them.
    auto standings = _options.result.ranking;
    std::erase_if(standings,
                  [](const auto& standing) { return standing.rank < 1 || standing.rank > LAST_RANK; });
    std::ranges::stable_sort(standings, {}, &GameResult::Standing::rank);

    // Counts flags and not ranks: ranks 1, 1 and 3 take places 0, 1 and 2, without overlap or gap.
    double place = 0;
    for (const GameResult::Standing& standing : standings) {
        // A player without a record still gets a flag, with the default avatar.
        const auto data = _options.playerData.find(standing.player);
        const std::string avatar =
            data != _options.playerData.end() ? data->second.avatar : AvatarManager::DEFAULT_AVATAR;
        // Usually the table has loaded it, but not one that it never learned of.
        AvatarManager::instance().loadAvatars({avatar}, false);

        const auto flag = getLayer(GAME_LAYER).add<ResultFlag>(standing, avatar, 0.15 * sizingWidth());
        // On a 1920 by 1080 screen four flags stand at x = 336, 750, 1165 and 1580, with y = 918.
        // Truncation keeps them on whole pixels.
        flag->setPosition(std::trunc((0.175 + 0.216 * place++) * DeviceManager::fullScreenWidth()),
                          std::trunc(0.85 * DeviceManager::fullScreenHeight()));
        addGlow(*flag);
    }
}

void Result::createLogoAndButtons() {
    const auto group = getLayer(HUD_LAYER).add<Sprite>();
    addGlow(*group);
    const auto menu = addButton(*group, "result_scene/menu", HAlign::RIGHT);
    const auto scores = addButton(*group, "result_scene/scores", HAlign::LEFT);

    const double height = DeviceManager::fullScreenHeight();
    const auto logo = group->add<ScaledImage>("result_scene/logo_no_shadow");
    logo->centerAt(DeviceManager::fullScreenWidth() / 2 - 0.03 * logo->width(), 0.26 * height);
    logo->scaleToHeight(0.5 * height);
    // Its empty corners lie over the buttons.
    logo->setTouchable(false);
    // Set after the logo has its final size, as both offsets are shares of its width. With a logo
    // 800 wide, the menu button's right edge lies 200 to the left of the logo's x and the scores
    // button's left edge 256 to the right.
    menu->setPosition(logo->x() - 0.25 * logo->width(), logo->y());
    scores->setPosition(logo->x() + 0.32 * logo->width(), logo->y());

    _subscriptions += menu->addEventListener(Event::TRIGGERED, this, &Result::transitionToMainMenu);
    _subscriptions += scores->addEventListener(Event::TRIGGERED, this, &Result::transitionToScores);
}

// False when the local player is missing from the ranking, for which standingOf() gives null. A
// shared first rank counts as a win.
bool Result::isFirstPlace() const {
    const GameResult::Standing* mine = _options.result.standingOf(_options.result.me);
    return mine && mine->rank == 1;
}

// Runs once, from the timer. The win decides both the sound and whether the optional is filled;
// otherwise _fireworks stays empty.
void Result::celebrate() {
    SoundManager::instance().playSound(isFirstPlace() ? sound::GAME_OVER_WIN : sound::GAME_OVER);
    if (isFirstPlace()) {
        _fireworks.emplace(getLayer(HUD_LAYER), XmlElement::parse(EmbeddedAssets::fireworksPex()),
                           AssetManager::texture("result_scene/fireworks"),
                           FireworksOptions{.soundName = std::string(sound::FIREWORKS_BURST)});
        _fireworks->start();
    }
}

void Result::transitionToScores() {
    SceneManager::instance().transitionToClass<Scores>({{}, _options.scoresTab});
}

} // namespace qrn::card_games::hearts_core
