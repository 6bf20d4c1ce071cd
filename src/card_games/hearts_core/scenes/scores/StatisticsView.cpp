/*
 * Shows a player's statistics as three large figures, for wins, losses and rank, above a table of
 * past games. The constructor builds the fixed parts, and fill replaces all the contents from one
 * record. Clearing is the same path with an empty record. Each game becomes one row that starts
 * with the player's own score.
 */
#include "card_games/hearts_core/scenes/scores/StatisticsView.h"

#include "card_games/client_core/engine/StatsRecord.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/widgets/ScaledImage.h"
#include "card_games/client_core/widgets/ScaledTextField.h"
#include "card_games/hearts_core/scenes/scores/ScoreTable.h"
#include "platform/controls/Theme.h"
#include "platform/runtime/Numbers.h"

#include <algorithm>

namespace qrn::card_games::hearts_core {

using namespace client_core;

namespace {

constexpr int VALUE_FONT_SIZE = 150;

// In design pixels.
constexpr double COLUMN_PITCH = 520;
constexpr double VALUE_DROP = 145;
constexpr double VALUE_HEIGHT = 210;
constexpr double HISTORY_TOP = 570;

// Rounds to whole percents, so 33.4 reads "33%".
std::string percentage(double percent) {
    return std::to_string(platform::roundToInt(percent)) + "%";
}

// The player's own score comes first.
TableRow rowOf(StatsRecord::Game game) {
    // The game is a copy, so sorting it leaves the record alone. Greater puts true before false,
    // and the stable sort keeps the other players in their given order.
    std::ranges::stable_sort(game.scores, std::greater(), &StatsRecord::Score::me);
    TableRow row;
    for (const StatsRecord::Score& score : game.scores) {
        // The player's score is taken only as the first cell; a further one marked as his is
        // dropped. Scores of Ann, me, Bob and me again give the cells me, Ann, Bob.
        if (!score.me || row.empty())
            row.push_back({.cellType = TableCell::Type::LEFT_RIGHT,
                           .textLeft = score.name,
                           .textRight = std::to_string(score.points)});
    }
    return row;
}

} // namespace

StatisticsView::StatisticsView()
    : _wins(addValue("scores_scene/wins", -1)),
      _losses(addValue("scores_scene/losses", 0)),
      _rank(addValue("scores_scene/rank", 1)) {
    const double width = DeviceManager::fullScreenWidth();
    // A left edge at 0.07 and a width of 0.86 center the table on the screen.
    _history = makeScoreTable("", {0.07 * width, DeviceManager::scaled(HISTORY_TOP), 0.86 * width,
                                   0.48 * DeviceManager::fullScreenHeight()});
    addChild(_history);
}

void StatisticsView::setRankVisible(bool visible) {
    // The parent is the group that also holds the label picture, so the label and the figure
    // vanish together.
    _rank->parent()->setVisible(visible);
}

void StatisticsView::clear() {
    fill({});
}

void StatisticsView::fill(const StatsRecord& stats) {
    _wins->setText(percentage(stats.winningPercent));
    _losses->setText(percentage(stats.losingPercent));
    // A missing rank and a rank of "0" both leave the figure empty; "7" reads "#7".
    _rank->setText(stats.rank && stats.rank != "0" ? "#" + *stats.rank : "");

    std::vector<TableRow> rows;
    for (const StatsRecord::Game& game : stats.results)
        rows.push_back(rowOf(game));
    _history->setBody(std::move(rows));
    // The table may still be scrolled down from earlier contents, so it returns to its start.
    _history->scrollToPosition(_history->minVerticalScrollPosition(), SCORE_TABLE_SCROLL_SECONDS);
}

std::shared_ptr<platform::TextField> StatisticsView::addValue(std::string_view label, int column) {
    const auto group = add<Sprite>();
    // Columns count from the middle of the screen: -1 lies 520 design pixels to the left, 0 in the
    // middle and 1 as far to the right.
    group->setPosition(DeviceManager::fullScreenWidth() / 2 + DeviceManager::scaled(column * COLUMN_PITCH),
                       0.2 * DeviceManager::fullScreenHeight());
    group->add<ScaledImage>(label)->alignPivot();

    const auto value =
        group->add<ScaledTextField>(DeviceManager::scaled(COLUMN_PITCH), DeviceManager::scaled(VALUE_HEIGHT),
                                    "", "Neuton", VALUE_FONT_SIZE, platform::Theme::BRASS);
    value->setWordWrap(false);
    // The field is one column wide and does not wrap, so a long value is shrunk to fit instead of
    // running into its neighbour.
    value->setAutoScale(true);
    value->centerAt(0, DeviceManager::scaled(VALUE_DROP));
    return value;
}

} // namespace qrn::card_games::hearts_core
