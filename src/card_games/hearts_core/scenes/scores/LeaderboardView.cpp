/*
 * Shows two lists of ranked players side by side and scrolls each so that the player's own row
 * comes into view. Both lists take the same path: the rows become cells, replace the table's body,
 * and yield a scroll position between 0 and 1. The right half holds either its table or a message
 * for the unranked, and setUnranked switches between them.
 */
#include "card_games/hearts_core/scenes/scores/LeaderboardView.h"

#include "card_games/client_core/helpers/Timers.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/services/LeaderboardRow.h"
#include "card_games/client_core/widgets/ScaledImage.h"
#include "card_games/client_core/widgets/ScaledTextField.h"
#include "card_games/hearts_core/scenes/scores/ScoreTable.h"
#include "platform/controls/Label.h"
#include "platform/controls/Theme.h"
#include "platform/runtime/Numbers.h"

#include <algorithm>

namespace qrn::card_games::hearts_core {

using namespace client_core;

namespace {

constexpr std::uint32_t OWN_ROW_COLOR = 0xFFFFFF;
constexpr int MESSAGE_FONT_SIZE = 60;

// A row this close to an end of the list is in view when the table is scrolled to that end.
constexpr int ROWS_NEAR_AN_END = 3;

// In design pixels.
constexpr double TITLE_Y = 290;
constexpr double TABLE_TOP = 380;
constexpr double FOOTNOTE_Y = 1395;
constexpr double FOOTNOTE_FONT_SIZE = 50;

TableRow cellsOf(const LeaderboardRow& row) {
    TableRow cells;
    // The three cells follow the order of the table's columns: rank, name, rating. Only the
    // player's own row is bold and has a color of its own.
    for (const std::string& text : {row.playerRank, row.name, platform::formatNumber(row.rating)})
        cells.push_back({.text = text, .bold = row.me, .color = row.me ? OWN_ROW_COLOR : 0});
    return cells;
}

// How far down the player's row lies, from 0 to 1.
double placeOfPlayer(const LeaderboardView::Rows& rows) {
    const auto own = std::ranges::find_if(rows, &LeaderboardRow::me);
    // A list without the player's row counts as index 0 and so is shown from its top.
    const auto index = own == rows.end() ? 0 : own - rows.begin();
    if (index < ROWS_NEAR_AN_END)
        return 0;
    if (index > std::ssize(rows) - ROWS_NEAR_AN_END)
        return 1;
    // The half aims at the middle of the row. In a list of 25, the row with index 12 gives 12.5 /
    // 25 = 0.5, while index 1 gives 0 and index 24 gives 1 by the tests above.
    return (static_cast<double>(index) + 0.5) / static_cast<double>(rows.size());
}

} // namespace

LeaderboardView::LeaderboardView()
    : _top(addTable("scores_scene/top_25", 0.052)), _neighbourhood(addTable("scores_scene/you", 0.518)) {
    // The message takes the exact place of the second table, so that table has to exist first.
    const platform::Rectangle place = _neighbourhood->bounds();
    const auto message = add<ScaledTextField>(
        place.width, place.height, "You are currently unranked.\nYou will be ranked once you play 5 games.",
        "Neuton", MESSAGE_FONT_SIZE, platform::Theme::IVORY);
    message->setWordWrap(false);
    message->setAutoScale(true);
    message->setPosition(place.topLeft());
    _unrankedMessage = message;
    // Until rows arrive, the table is shown and the message hidden.
    setUnranked(false);

    add<platform::Label>("Rank and Rating is calculated from your lifetime multi-player stats.",
                         platform::Theme::current().textStyle(FOOTNOTE_FONT_SIZE, platform::Theme::IVORY))
        ->centerAt(DeviceManager::fullScreenWidth() / 2, DeviceManager::scaled(FOOTNOTE_Y));
}

void LeaderboardView::showTop(const Rows& rows) {
    show(_top, rows);
}

void LeaderboardView::showNeighbourhood(const Rows& rows) {
    // Only the player's own row decides this. An empty list, or one without him, counts as ranked
    // and still fills the table.
    const bool unranked = std::ranges::any_of(
        rows, [](const LeaderboardRow& row) { return row.me && row.playerRank == LeaderboardRow::UNRANKED; });
    setUnranked(unranked);
    // For an unranked player the rows are not applied, and the hidden table keeps what it had.
    if (!unranked)
        show(_neighbourhood, rows);
}

void LeaderboardView::setUnranked(bool unranked) {
    _unrankedMessage->setVisible(unranked);
    _neighbourhood->setVisible(!unranked);
}

std::shared_ptr<ScaledTable> LeaderboardView::addTable(std::string_view title, double leftOfWidth) {
    const double width = DeviceManager::fullScreenWidth();
    // The two tables cover 0.052 to 0.482 and 0.518 to 0.948 of the width, which leaves equal
    // margins at both sides.
    const platform::Rectangle area{leftOfWidth * width, DeviceManager::scaled(TABLE_TOP), 0.43 * width,
                                   0.6 * DeviceManager::fullScreenHeight()};
    add<ScaledImage>(title)->centerAt(area.center().x, DeviceManager::scaled(TITLE_Y));
    auto table = makeScoreTable("_leaderboard", area);
    addChild(table);
    return table;
}

void LeaderboardView::show(const std::shared_ptr<ScaledTable>& table, const Rows& rows) {
    std::vector<TableRow> body;
    for (const LeaderboardRow& row : rows)
        body.push_back(cellsOf(row));
    table->setBody(std::move(body));

    // The place is worked out now, because the rows are only borrowed for this call. The scroll
    // range is read when the timer fires, after the new body has been set, since it depends on the
    // number of rows.
    Timers::delayOnce(0, weakly([table, place = placeOfPlayer(rows)] {
                          table->scrollToPosition(place * table->maxVerticalScrollPosition(),
                                                  SCORE_TABLE_SCROLL_SECONDS);
                      }));
}

} // namespace qrn::card_games::hearts_core
