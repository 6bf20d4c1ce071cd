/*
 * Turns a TableData into rows of text fields inside a scrolling panel. The constructor sets the
 * size, the pictures and the first rows; setBody() replaces the data and builds all the rows anew.
 * The style setters only store their values, which the next build reads. Padding, row height and
 * font size are scaled to the device, while the column widths are shares of the panel's own width.
 */
#include "card_games/client_core/widgets/ScaledTable.h"

#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/widgets/ScaledImage.h"
#include "card_games/client_core/widgets/ScaledTextField.h"
#include "platform/codecs/Encoding.h"
#include "platform/controls/LayoutGroup.h"

namespace qrn::card_games::client_core {

using namespace platform;

namespace {

constexpr int TABLET_TEXT_SIZE = 40;
constexpr int PHONE_TEXT_SIZE = 50;

// How a left-right cell shares its width.
constexpr double LEFT_SHARE = 0.6;
constexpr double RIGHT_SHARE = 0.25;
// The three shares add up to 1, so a cell of 400 pixels gives 240 to the left text, 100 to the
// right one and 60 to the space.
constexpr double SPACE_SHARE = 0.15;

// Setting a text smaller only goes so far, and the texts may come from the server.
constexpr int MAX_CELL_CHARACTERS = 32;

} // namespace

ScaledTable::ScaledTable(TableData data, double width, double height)
    : _data(std::move(data)), _textSize(DeviceManager::isTablet() ? TABLET_TEXT_SIZE : PHONE_TEXT_SIZE) {
    // The size comes before buildRows(), because the rows take their width from the panel's box.
    setSize(width, height);
    setBackground(std::make_shared<ScaledImage>(_data.tableBackground));
    if (!_data.header.empty()) {
        const auto header = std::make_shared<ScaledImage>(_data.header);
        header->scaleToWidth(width);
        setHeader(header);
    }
    buildRows();
}

void ScaledTable::setBody(std::vector<TableRow> body) {
    _data.body = std::move(body);
    buildRows();
}

void ScaledTable::buildRows() {
    Children rows;
    // The longer of the two counts wins: a minimum of 5 with 3 rows of data adds two empty rows,
    // and 8 rows are all shown.
    for (int index = 0; index < _data.minRowCount || index < std::ssize(_data.body); ++index) {
        const auto row = makeRow(index < std::ssize(_data.body) ? _data.body[index] : TableRow{});
        if (index % 2 == 1 && !_data.alternateRow.empty())
            row->setBackground(std::make_shared<ScaledImage>(_data.alternateRow));
        rows.push_back(row);
    }
    setItems(rows);
}

double ScaledTable::padding() const {
    return _cellPadding * DeviceManager::scaleFactor();
}

std::shared_ptr<LayoutGroup> ScaledTable::makeRow(const TableRow& cells) const {
    const auto row = std::make_shared<LayoutGroup>(Layout{.padding = {.left = padding(), .top = padding()}});
    row->setSize(box().width, _data.rowHeight * DeviceManager::scaleFactor());
    // The columns share equally what the left padding leaves: 840 pixels with a padding of 40 make
    // four cells of 200. A filler row has no cells, so the division is never reached for it.
    for (const TableCell& cell : cells)
        addCell(*row, cell, (box().width - padding()) / static_cast<double>(cells.size()));
    return row;
}

void ScaledTable::addCell(LayoutGroup& row, const TableCell& cell, double cellWidth) const {
    const auto addText = [&](const std::string& text, double share, HAlign align) {
        const auto field = std::make_shared<ScaledTextField>(
            share * cellWidth, 0, encoding::firstCharacters(text, MAX_CELL_CHARACTERS), _textStyle, _textSize,
            cell.color != 0 ? cell.color : _textColor, cell.bold);
        field->setHAlign(align);
        // The field starts with a height of 0, so its line is measured and given its height before
        // auto-scaling may fit the text to the box.
        field->setWordWrap(false);
        // One line high, so that a text that is set smaller stays level with its neighbours.
        field->setHeight(std::ceil(field->textBounds().height));
        field->setAutoScale(true);
        row.addItem(field);
    };
    if (cell.cellType == TableCell::Type::PLAIN) {
        // Even the longest text keeps clear of the next column.
        addText(cell.text, 1 - padding() / cellWidth, HAlign::LEFT);
        row.addSpace(padding(), 0);
    } else {
        addText(cell.textLeft, LEFT_SHARE, HAlign::LEFT);
        addText(cell.textRight + "  ", RIGHT_SHARE, HAlign::RIGHT);
        row.addSpace(SPACE_SHARE * cellWidth, 0);
    }
}

} // namespace qrn::card_games::client_core
