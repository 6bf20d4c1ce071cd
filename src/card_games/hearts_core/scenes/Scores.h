#pragma once

#include "card_games/hearts_core/scenes/Simple.h"

namespace qrn::card_games::hearts_core {

class LeaderboardView;
class StatisticsView;
class TabButton;

struct ScoresOptions : client_core::SceneOptions {
    // The tab that is shown first.
    int tab = 0;
};

// The player's online and local statistics and the leaderboards, on three tabs. A request that fails leaves
// its part of the screen empty.
class Scores : public Simple {
public:
    using Options = ScoresOptions;

    static constexpr int TAB_MULTIPLAYER = 0;
    static constexpr int TAB_SINGLEPLAYER = 1;
    static constexpr int TAB_LEADERBOARD = 2;

    explicit Scores(const ScoresOptions& opts);

    std::string trackingName() const override { return "Scores"; }

protected:
    void setup() override;

private:
    void addTabButtons();
    void selectTab(int tab);
    void loadMultiplayer();
    void loadSinglePlayer();
    void loadLeaderboard();
    void loadNeighbourhood();

    // Runs a service whose every outcome ends the wait.
    template <class Service, class Show>
    void request(Show show);

    void clearButton_triggered();
    void clearOnServer();

    int _firstTab;
    std::optional<int> _selectedTab;
    std::vector<std::shared_ptr<TabButton>> _tabButtons;
    std::shared_ptr<StatisticsView> _statistics;
    std::shared_ptr<LeaderboardView> _leaderboard;
    std::shared_ptr<client_core::ScaledButton> _clearButton;
    std::shared_ptr<platform::DisplayObject> _loadingLabel;
};

} // namespace qrn::card_games::hearts_core
