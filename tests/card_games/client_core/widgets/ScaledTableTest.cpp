/*
 * Builds score tables from small bodies and checks how rows are filled up, scrolled, laid out and
 * styled. The helpers read a finished table through its nested items, rowsOf for the pattern of
 * rows and fieldOf for one text of the first row, so they depend on rows being layout groups and
 * on cells adding text fields to them. An app is started before a table is made, and its device
 * decides the font size.
 */
#include "card_games/client_core/widgets/ScaledTable.h"

#include "platform/controls/LayoutGroup.h"
#include "platform/display/TextField.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace qrn::card_games::client_core {
namespace {

using platform::LayoutGroup;
using platform::TextField;

// At half the design size: rows are 65 high, the padding is 20 and the header 40.
std::shared_ptr<ScaledTable> makeTable(std::vector<TableRow> body) {
    const TableData data{.header = "scores_scene/graph_header",
                         .tableBackground = "scores_scene/graph_lines",
                         .alternateRow = "scores_scene/graph_bar",
                         .minRowCount = 10,
                         .rowHeight = 130,
                         .body = std::move(body)};
    return std::make_shared<ScaledTable>(data, 880, 690);
}

// A letter for each row: x with cells and o without, in capitals over the alternate background.
std::string rowsOf(const ScaledTable& table) {
    std::string letters;
    for (const auto& item : table.items()) {
        const auto& row = dynamic_cast<const LayoutGroup&>(*item);
        // Emptiness picks the pair of letters and the background picks one of the pair, so a row
        // with cells over a background gives 'X'.
        letters += (row.items().empty() ? "oO" : "xX")[row.background() ? 1 : 0];
    }
    return letters;
}

// The index counts the items of the row, not its cells: in the two-cell row below, the right-hand
// text is at 1 and the second cell's text at 3. A wrong type or index throws.
const TextField& fieldOf(const ScaledTable& table, std::size_t index) {
    return dynamic_cast<const TextField&>(
        *dynamic_cast<const LayoutGroup&>(*table.items()[0]).items().at(index));
}

TEST(ScaledTable, IsFilledUpToItsMinimumAndScrollsBeyondIt) {
    support::TestApp app;
    app.start();
    const TableRow row{{.text = "a"}};
    // The braces mean three copies of the row; seven empty rows then make up the minimum of ten.
    const auto table = makeTable({3, row});
    EXPECT_EQ(rowsOf(*table), "xXxOoOoOoO");
    EXPECT_NEAR(table->maxVerticalScrollPosition(), 0, 0.01);

    table->setBody({12, row});
    EXPECT_EQ(rowsOf(*table), "xXxXxXxXxXxX");
    // Twelve rows of 65 take 780, while 690 less the header of 40 leaves 650, so 130 remain to
    // scroll.
    EXPECT_NEAR(table->maxVerticalScrollPosition(), 130, 0.01);

    table->setBody({});
    EXPECT_EQ(rowsOf(*table), "oOoOoOoOoO");
}

TEST(ScaledTable, CellsShareTheRowAndCarryTheirStyles) {
    support::TestApp app;
    app.start();
    const auto table =
        makeTable({{{.cellType = TableCell::Type::LEFT_RIGHT, .textLeft = "Ann", .textRight = "26"},
                    {.text = "me", .bold = true, .color = 0xFFFFFF}}});

    const TextField& points = fieldOf(*table, 1);
    EXPECT_EQ(points.text(), "26  ");
    EXPECT_EQ(points.format().hAlign, platform::HAlign::RIGHT);
    // Each of the two cells is 430 wide, which is (880 - 20) / 2, and the right-hand text starts
    // at 258, or 60% of that.
    EXPECT_EQ(points.position(), (platform::Point{20 + 258, 20}));
    EXPECT_EQ(points.color(), 0xE6D18Cu);
    EXPECT_EQ(points.fontSize(), 20);

    const TextField& plain = fieldOf(*table, 3);
    EXPECT_EQ(plain.x(), 20 + 430);
    EXPECT_EQ(plain.color(), 0xFFFFFFu);
    EXPECT_TRUE(plain.bold());
}

TEST(ScaledTable, KeepsAnOverlongTextInsideItsCell) {
    support::TestApp app;
    app.start();
    // One row of four equal cells, each with a text far wider than its share.
    const auto table = makeTable({{4, {.text = std::string(100'000, 'W')}}});
    EXPECT_LE(fieldOf(*table, 0).textBounds().width, fieldOf(*table, 0).width());
}

TEST(ScaledTable, SetsLargerTextOnAPhone) {
    support::TestApp app({.device = platform::SimulatedDevice::IOS, .isPhone = true});
    app.start();
    EXPECT_EQ(fieldOf(*makeTable({{{.text = "a"}}}), 0).fontSize(), 25);
}

} // namespace
} // namespace qrn::card_games::client_core
