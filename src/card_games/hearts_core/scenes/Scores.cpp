/*
 * Shows three tabs over two views: both kinds of statistics share one, and the leaderboard has its
 * own. selectTab() is the hub, which switches layers and buttons and then starts the loading that
 * belongs to the tab. Online figures come through request(), while single-player figures are read
 * from the device at once. Answers may arrive after the player has moved to another tab, so what
 * fills the shared view checks the selected tab first.
 */
#include "card_games/hearts_core/scenes/Scores.h"

#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/client_core/managers/SinglePlayerManager.h"
#include "card_games/client_core/services/ClearScoresService.h"
#include "card_games/client_core/services/LeaderboardMeService.h"
#include "card_games/client_core/services/LeaderboardTopService.h"
#include "card_games/client_core/services/ScoresService.h"
#include "card_games/hearts_core/scenes/scores/LeaderboardView.h"
#include "card_games/hearts_core/scenes/scores/StatisticsView.h"
#include "card_games/hearts_core/widgets/TabButton.h"
#include "platform/controls/Label.h"

#include <array>

namespace qrn::card_games::hearts_core {

using namespace client_core;
using platform::Event;

namespace {

constexpr int LAYER_COUNT = 5;
// The last two of the five layers. Each view has its own, so a tab switch only has to change the
// visibility of layers.
constexpr int STATISTICS_LAYER = 3;
constexpr int LEADERBOARD_LAYER = 4;

constexpr std::array TAB_PICTURES{"scores_scene/tab_multiplayer", "scores_scene/tab_singleplayer",
                                  "scores_scene/tab_leaderboard"};
constexpr double TAB_SCALE = 1.2;

// In design pixels.
constexpr double CLEAR_BUTTON_Y = 1405;
constexpr platform::Point LOADING_LABEL{80, 160};

} // namespace

Scores::Scores(const ScoresOptions& opts)
    : Simple({opts.effect, opts.layerCount.value_or(LAYER_COUNT)}), _firstTab(opts.tab) {}

void Scores::setup() {
    Simple::setup();
    addTabButtons();
    _statistics = getLayer(STATISTICS_LAYER).add<StatisticsView>();
    _leaderboard = getLayer(LEADERBOARD_LAYER).add<LeaderboardView>();

    // Lies in the statistics layer and therefore disappears with it when the leaderboard is shown.
    _clearButton = getLayer(STATISTICS_LAYER).add<ScaledButton>("scores_scene/clear_scores");
    _clearButton->centerAt(DeviceManager::fullScreenWidth() / 2, DeviceManager::scaled(CLEAR_BUTTON_Y));
    _subscriptions += _clearButton->addEventListener(Event::TRIGGERED, this, &Scores::clearButton_triggered);

    _loadingLabel = hudLayer().add<platform::Label>("Loading...");
    _loadingLabel->setPosition(DeviceManager::scaled(LOADING_LABEL.x),
                               DeviceManager::scaled(LOADING_LABEL.y));
    // Comes last, as it touches the label, the views and the tab buttons made above.
    selectTab(_firstTab);
}

void Scores::addTabButtons() {
    for (int tab = 0; tab < std::ssize(TAB_PICTURES); ++tab) {
        const auto button = hudLayer().add<TabButton>(TAB_PICTURES[tab], TAB_SCALE);
        // With three tabs the factors are -1.5, -0.5 and 0.5, so buttons 200 wide start 300 and
        // 100 left of the middle and 100 right of it, which centres the row.
        button->setX(DeviceManager::fullScreenWidth() / 2 +
                     (tab - TAB_PICTURES.size() / 2.0) * button->width());
        _subscriptions += button->addEventListener(Event::TRIGGERED, [this, tab] { selectTab(tab); });
        _tabButtons.push_back(button);
    }
}

void Scores::selectTab(int tab) {
    // Stores the new tab and compares the old one in a single step. Choosing the current tab again
    // loads nothing, so the first call works only if _selectedTab starts with a value other than
    // _firstTab.
    if (std::exchange(_selectedTab, tab) == tab)
        return;
    _loadingLabel->setVisible(true);
    getLayer(STATISTICS_LAYER).setVisible(tab != TAB_LEADERBOARD);
    getLayer(LEADERBOARD_LAYER).setVisible(tab == TAB_LEADERBOARD);
    for (int each = 0; each < std::ssize(_tabButtons); ++each) {
        _tabButtons[each]->setSelected(each == tab);
        _tabButtons[each]->setTouchable(each != tab);
    }

    if (tab == TAB_MULTIPLAYER)
        loadMultiplayer();
    else if (tab == TAB_SINGLEPLAYER)
        loadSinglePlayer();
    else
        loadLeaderboard();
}

// One handler serves success and failure: a missing result skips show, and the loading label goes
// in both cases.
template <class Service, class Show>
void Scores::request(Show show) {
    const auto ended = [this, show](auto& service) {
        if (service.result())
            show(*service.result());
        _loadingLabel->setVisible(false);
    };
    tracker().run<Service>(typename Service::Options{ended, ended});
}

void Scores::loadMultiplayer() {
    _statistics->clear();
    _statistics->setRankVisible(true);
    // Without the test, an answer arriving after a switch to single player would overwrite the
    // device's figures in the shared view.
    request<ScoresService>([this](const StatsRecord& stats) {
        if (_selectedTab == TAB_MULTIPLAYER)
            _statistics->fill(stats);
    });
}

void Scores::loadSinglePlayer() {
    _statistics->setRankVisible(false);
    _statistics->fill(SinglePlayerManager::instance().stats());
    // No request runs here, so the label that selectTab() switched on has to be hidden by hand.
    _loadingLabel->setVisible(false);
}

void Scores::loadLeaderboard() {
    _statistics->clear();
    _leaderboard->setUnranked(false);

    // Two requests at once without a token would make two accounts, and only one would get the player's name.
    const bool hasToken = !SettingsManager::fetch(setting::TOKEN).empty();
    // With a token both requests run side by side. Without one, the second starts from the first
    // one's answer, and not at all if that fails.
    request<LeaderboardTopService>([this, hasToken](const auto& rows) {
        _leaderboard->showTop(rows);
        if (!hasToken)
            loadNeighbourhood();
    });
    if (hasToken)
        loadNeighbourhood();
}

void Scores::loadNeighbourhood() {
    request<LeaderboardMeService>([this](const auto& rows) { _leaderboard->showNeighbourhood(rows); });
}

// The button is visible on the two statistics tabs only, so whatever is not multiplayer is single
// player. Loading again replaces the figures on the screen with the cleared ones.
void Scores::clearButton_triggered() {
    if (_selectedTab == TAB_MULTIPLAYER) {
        clearOnServer();
        return;
    }
    SinglePlayerManager::instance().clearStats();
    loadSinglePlayer();
}

// The button stays disabled until the server answers, which allows one clearing at a time. The
// handler enables it again after success and failure alike, and reloads only if the multiplayer
// tab is still selected.
void Scores::clearOnServer() {
    const auto ended = [this](auto& service) {
        if (!service.result())
            continueAlert("Unable to clear scores on the server.  Please try again.", "We're sorry :-(");
        else if (_selectedTab == TAB_MULTIPLAYER)
            loadMultiplayer();
        _clearButton->setEnabled(true);
    };
    _clearButton->setEnabled(false);
    tracker().run<ClearScoresService>(ClearScoresService::Options{ended, ended});
}

} // namespace qrn::card_games::hearts_core
