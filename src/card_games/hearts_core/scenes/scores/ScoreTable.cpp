#include "card_games/hearts_core/scenes/scores/ScoreTable.h"

#include "card_games/hearts_core/widgets/Board.h"

namespace qrn::card_games::hearts_core {
namespace {

// Neuton has small letters for its size, so the tables need more than their default to read at 1024 x 768.
constexpr int TEXT_SIZE = 54;

} // namespace

std::shared_ptr<client_core::ScaledTable> makeScoreTable(const std::string& kind,
                                                         const platform::Rectangle& area) {
    const client_core::TableData data{
        .header = "scores_scene/graph_header" + kind,
        .tableBackground = "scores_scene/graph_lines" + kind,
        .alternateRow = "scores_scene/graph_bar",
        .minRowCount = 10,
        .rowHeight = 130,
    };
    auto table = std::make_shared<client_core::ScaledTable>(data, area.width, area.height);
    table->addChildAt(std::make_shared<Board>(platform::Rectangle{0, 0, area.width, area.height}), 0);
    table->setTextSize(TEXT_SIZE);
    table->setPosition(area.topLeft());
    table->setScrollBarMode(platform::Scroller::ScrollBarMode::ALWAYS);
    return table;
}

} // namespace qrn::card_games::hearts_core
