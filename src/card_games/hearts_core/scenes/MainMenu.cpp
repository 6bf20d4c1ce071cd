/*
 * Builds the main menu and starts games from it. Setup lays out the buttons, icons, name plate,
 * logo and version label by fractions of the screen, with separate figures for phones and tablets,
 * and then asks for the latest article id to mark the news button. Both kinds of game go through
 * startGame, which sends the player to PickName first when a name or token is lacking. The same
 * path serves a reconnect when the application becomes active again, if the options ask for one.
 */
#include "card_games/hearts_core/scenes/MainMenu.h"

#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/layers/Backdrop.h"
#include "card_games/client_core/managers/AnalyticsManager.h"
#include "card_games/client_core/managers/ConfigManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/managers/ExceptionManager.h"
#include "card_games/client_core/managers/RateManager.h"
#include "card_games/client_core/managers/SceneManager.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/client_core/managers/SinglePlayerManager.h"
#include "card_games/client_core/managers/SoundManager.h"
#include "card_games/client_core/managers/SoundNames.h"
#include "card_games/client_core/services/CheckService.h"
#include "card_games/client_core/services/LatestArticleIdService.h"
#include "card_games/client_core/widgets/MuteButton.h"
#include "card_games/client_core/widgets/NewsButton.h"
#include "card_games/hearts_core/scenes/Info.h"
#include "card_games/hearts_core/scenes/Instructions.h"
#include "card_games/hearts_core/scenes/LoadPlay.h"
#include "card_games/hearts_core/scenes/News.h"
#include "card_games/hearts_core/scenes/PickName.h"
#include "card_games/hearts_core/scenes/Scores.h"
#include "card_games/hearts_core/scenes/Settings.h"
#include "card_games/hearts_core/widgets/NamePlate.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Label.h"
#include "platform/controls/Theme.h"
#include "platform/display/DisplayEngine.h"
#include "platform/runtime/Trace.h"

#include <algorithm>

namespace qrn::card_games::hearts_core {

using namespace client_core;
using platform::Event;
using platform::HAlign;
using platform::VAlign;

namespace {

// Buttons, icons, name plate, logo and version label share this layer, so their order within it
// decides which one gets a tap where they overlap. The backdrop is on layer 0.
constexpr int HUD_LAYER = 2;

// Heights and gaps are fractions of the screen's height.
struct Arrangement {
    // Measured from the top edge of the screen. At 0.72 or 0.60 the logo reaches below the middle
    // of the upper row at 0.52, which is why that row needs logoClearance.
    double logoHeight;
    double iconHeight;
    double rowGap;
    double instructionsGap;
    double logoClearance; // design pixels from the middle, for the buttons beside the logo
};
// On a screen 1000 high this gives a logo of 720, icons of 100, and gaps of 10 and 5. The tablet
// figures give 600, 80, 50 and 50.
constexpr Arrangement PHONE{0.72, 0.10, 0.01, 0.005, 600};
constexpr Arrangement TABLET{0.60, 0.08, 0.05, 0.05, 330};

// Where the middle of the upper row lies, not its top.
constexpr double FIRST_ROW_OF_HEIGHT = 0.52;
// For each of the two play buttons, so together they take three quarters of the width, and the gap
// between them comes on top.
constexpr double PLAY_BUTTON_OF_WIDTH = 0.375;
constexpr double VERSION_LEFT_OF_WIDTH = 0.075;

// In design pixels.
constexpr double MARGIN = 60;
constexpr double ICON_GAP = 16;
constexpr double PLAY_BUTTON_GAP = 60;
constexpr double VERSION_FONT_SIZE = 30;

// Both figures count from the same zero: the tenth tap shows the statistics, the twentieth hides
// them and starts the count again.
constexpr int TAPS_TO_SHOW_STATS = 10;
constexpr int TAPS_TO_HIDE_STATS = 20;
constexpr double STATS_SCALE = 5;

const Arrangement& arrangement() {
    return DeviceManager::isPhone() ? PHONE : TABLET;
}

// Passes no options, so it suits only screens that can open without them. Each instance is a plain
// function that can be given to a button as its action.
template <class Screen>
void open() {
    SceneManager::instance().transitionToClass<Screen>();
}

// A name is required for either engine, a token only for the remote one. With a name but no token,
// LOCAL loads at once while REMOTE goes to PickName, which receives loadGame as the way to
// continue.
void startGame(EngineKind engineClass) {
    // Captures the engine by value, because PickName may call this after startGame has returned.
    const auto loadGame = [engineClass] {
        SceneManager::instance().transitionToClass<LoadPlay>(
            {{.effect = SceneOptions::TRANSITION_INSTANT}, engineClass});
    };
    const bool lacksToken =
        engineClass == EngineKind::REMOTE && SettingsManager::fetch(setting::TOKEN).empty();
    if (SettingsManager::fetch(setting::NAME).empty() || lacksToken)
        SceneManager::instance().transitionToClass<PickName>({{}, loadGame});
    else
        loadGame();
}

void startSinglePlayer() {
    startGame(EngineKind::LOCAL);
}

void startMultiplayer() {
    startGame(EngineKind::REMOTE);
}

// The start is the same call that continues a saved game, so the deletion must come first: only
// the missing save makes the game a new one.
void replaceSavedGame() {
    SinglePlayerManager::instance().deleteSavedGame();
    AnalyticsManager::instance().trackEvent("PlayScene", "SinglePlayerStart");
    startSinglePlayer();
}

// Puts two buttons side by side, each `reach` from the middle of the screen.
void placePair(platform::DisplayObject& left, platform::DisplayObject& right, double reach, double centerY) {
    const double middle = DeviceManager::fullScreenWidth() / 2;
    // The reach runs to the near edge of a button, hence the added half width. With the middle at
    // 1000, a reach of 30 and a width of 750, the left centre is 595 and its right edge 970.
    left.centerAt(middle - reach - left.width() / 2, centerY);
    right.centerAt(middle + reach + right.width() / 2, centerY);
}

} // namespace

MainMenu::MainMenu(const MainMenuOptions& opts) : Scene(opts), _options(opts) {}

void MainMenu::setup() {
    Scene::setup();
    backdrop::addTo(getLayer(0), backdrop::Frame::MAIN_MENU);
    addMenuButtons();
    addIcons();
    getLayer(HUD_LAYER).add<NamePlate>();
    addLogo();
    addVersionLabel();
    _subscriptions +=
        DeviceManager::instance().addEventListener(ProcEvent::ACTIVATE, this, &MainMenu::device_activate);

    ExceptionManager::instance().deliver();
    RateManager::instance().appLaunched();
    // Must follow addIcons, since the answer is shown on _newsButton, which is created there.
    requestLatestArticleId();
}

void MainMenu::addMenuButtons() {
    const auto scores = addButton("scores", open<Scores>);
    const auto settings = addButton("settings", open<Settings>);
    const auto multiplayer = addButton("multi_player", startMultiplayer);
    const auto singlePlayer = addButton("single_player", [this] { singlePlayer_triggered(); });
    const auto instructions = addButton("instructions", open<Instructions>);

    const double width = DeviceManager::fullScreenWidth();
    const double height = DeviceManager::fullScreenHeight();
    // Scaled before anything is measured, because the reach of the upper row and the place of the
    // instructions depend on the final size of these buttons.
    multiplayer->scaleToWidth(PLAY_BUTTON_OF_WIDTH * width);
    singlePlayer->scaleToWidth(PLAY_BUTTON_OF_WIDTH * width);

    // The upper row is flush with the lower one, unless the logo needs more room and the frame allows it.
    const double lowerReach = DeviceManager::scaled(PLAY_BUTTON_GAP / 2);
    // The reach at which the outer edges of both rows line up. With a lower reach of 30, play
    // buttons of 750 and settings of 300, it is 480.
    const double flush = lowerReach + multiplayer->width() - settings->width();
    const double outermost = width / 2 - DeviceManager::scaled(MARGIN) - settings->width();
    // The frame has the last word. On a screen 2000 wide with a design scale of 1, the figures
    // above give an outermost reach of 640, so a phone gets its clearance of 600 and a tablet
    // stays flush at 480.
    const double upperReach =
        std::min(std::max(flush, DeviceManager::scaled(arrangement().logoClearance)), outermost);
    placePair(*settings, *scores, upperReach, FIRST_ROW_OF_HEIGHT * height);

    // Only the left button of each row is measured, so the two pictures of a row need the same
    // proportions for the rows to line up.
    const double lowerTop = settings->bounds().bottom() + arrangement().rowGap * height;
    placePair(*multiplayer, *singlePlayer, lowerReach, lowerTop + multiplayer->height() / 2);
    // With the pivot at the top centre, the position below means the top edge, and the gap can be
    // added to the bottom of the row above.
    instructions->alignPivot(HAlign::CENTER, VAlign::TOP);
    instructions->setPosition(width / 2,
                              multiplayer->bounds().bottom() + arrangement().instructionsGap * height);
}

// Stacks the icons in a column down from the upper right corner, in the order of the list in the
// loop.
void MainMenu::addIcons() {
    const auto mute = getLayer(HUD_LAYER).add<MuteButton>();
    const auto info = addButton("info", open<Info>);
    _newsButton = getLayer(HUD_LAYER).add<NewsButton>();
    _subscriptions += _newsButton->addEventListener(Event::TRIGGERED, open<News>);

    const double size = arrangement().iconHeight * DeviceManager::fullScreenHeight();
    const double x = DeviceManager::fullScreenWidth() - DeviceManager::scaled(MARGIN) - size / 2;
    // Centres, not edges. With icons of 100 and a design scale of 1, the first lies at 60 + 50 =
    // 110 and the next at 110 + 100 + 16 = 226.
    double y = DeviceManager::scaled(MARGIN) + size / 2;
    for (const auto& icon : Children{mute, info, _newsButton}) {
        icon->scaleToHeight(size);
        icon->centerAt(x, y);
        y += size + DeviceManager::scaled(ICON_GAP);
    }
}

void MainMenu::addLogo() {
    const auto logo = ScaledButton::fromAssetManager("shared/logo", "", "shared/logo");
    logo->scaleToHeight(arrangement().logoHeight * DeviceManager::fullScreenHeight());
    logo->alignPivot(HAlign::CENTER, VAlign::TOP);
    logo->setPosition(DeviceManager::fullScreenWidth() / 2, 0);
    // The logo is a button only for the hidden tap counter, and the arrow keeps the cursor from
    // giving that away.
    logo->setCursor(platform::CursorShape::ARROW);
    _subscriptions += logo->addEventListener(Event::TRIGGERED, this, &MainMenu::logo_triggered);

    // At the bottom, or its empty corners would take the taps that are meant for the buttons beside it.
    getLayer(HUD_LAYER).addChildAt(logo, 0);
}

void MainMenu::addVersionLabel() {
    const char* const suffix = ConfigManager::instance().config().amazon ? "-amazon" : "";
    const auto label = getLayer(HUD_LAYER).add<platform::Label>(
        "Version: " + Bootstrap::appVersion() + suffix,
        platform::Theme::current().textStyle(VERSION_FONT_SIZE, platform::Theme::BRASS));
    // The height is that of the finished label, so its lower edge meets the bottom of the screen
    // whatever the font size.
    label->setPosition(VERSION_LEFT_OF_WIDTH * DeviceManager::fullScreenWidth(),
                       DeviceManager::fullScreenHeight() - label->height());
}

// Creates the button from the picture "main_menu_scene/" plus the name and connects its action.
// Size and position are left to the caller.
std::shared_ptr<platform::DisplayObject> MainMenu::addButton(const std::string& name,
                                                             std::function<void()> action) {
    const auto button = getLayer(HUD_LAYER).add<ScaledButton>("main_menu_scene/" + name);
    _subscriptions += button->addEventListener(Event::TRIGGERED, std::move(action));
    return button;
}

void MainMenu::requestLatestArticleId() {
    // Holds a bare this, so it may run only while the menu exists.
    const auto showBadge = [this](auto& service) {
        // The ids are compared for inequality alone, so any id other than the stored one marks the
        // button, not just a higher one.
        _newsButton->setActive(*service.result() != SettingsManager::fetch(setting::LAST_NEWS_ARTICLE_ID));
    };
    tracker().run<LatestArticleIdService>(LatestArticleIdService::Options{.onSuccess = showBadge});
}

// Asks only when there is something to lose. Without a saved game it starts at once, otherwise the
// player chooses between continuing the old game and deleting it.
void MainMenu::singlePlayer_triggered() {
    if (!SinglePlayerManager::instance().savedGameExists()) {
        startSinglePlayer();
        return;
    }
    platform::Alert::show("Continue game?", "You have a previous game that you can continue.",
                          {{"Continue Game", startSinglePlayer}, {"New Game", replaceSavedGame}}, this);
}

void MainMenu::logo_triggered() {
    // A copy, since the twentieth tap resets the member before the sound is chosen below. Read
    // from the member, that tap would count as 0 and get the ordinary sound.
    const int taps = ++_logoTaps;
    if (taps == TAPS_TO_SHOW_STATS) {
        Bootstrap::displayEngine().showStatsAt(HAlign::CENTER, VAlign::TOP,
                                               DeviceManager::scaled(STATS_SCALE));
    } else if (taps == TAPS_TO_HIDE_STATS) {
        Bootstrap::displayEngine().hideStats();
        _logoTaps = 0;
    }
    const bool switched = taps == TAPS_TO_SHOW_STATS || taps == TAPS_TO_HIDE_STATS;
    SoundManager::instance().playSound(switched ? sound::GUN_SHOT : sound::DEAL_CARD);
}

// Resumes a game when the application becomes active, provided the options ask for it. A remote
// game starts only after CheckService answers with a true result, a local one only if a saved game
// exists. Otherwise the menu simply stays.
void MainMenu::device_activate() {
    if (!_options.autoReconnect)
        return;
    if (_options.engineClass == EngineKind::REMOTE) {
        const auto resume = [](auto& service) {
            if (*service.result())
                startMultiplayer();
        };
        tracker().run<CheckService>(CheckService::Options{.onSuccess = resume});
    } else if (_options.engineClass != EngineKind::LOCAL) {
        // Reached when a reconnect is wanted but the engine is neither REMOTE nor LOCAL. It is
        // only traced, and no game starts.
        platform::trace("Unknown engineClass when trying to auto reconnect.");
    } else if (SinglePlayerManager::instance().savedGameExists()) {
        startSinglePlayer();
    }
}

} // namespace qrn::card_games::hearts_core
