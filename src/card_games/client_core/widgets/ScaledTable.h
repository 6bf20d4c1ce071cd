#pragma once

#include "card_games/client_core/widgets/TableData.h"
#include "platform/controls/Panel.h"

namespace platform {
class LayoutGroup;
}

namespace qrn::card_games::client_core {

// Rows of text that scroll over a background picture, under a header picture. The table's size is in screen
// pixels; its rows and fonts are scaled to the device. A text too long for its cell is set smaller.
class ScaledTable : public platform::Panel {
public:
    ScaledTable(TableData data, double width, double height);

    const std::vector<TableRow>& body() const { return _data.body; }
    void setBody(std::vector<TableRow> body);

    // These count from the next setBody() on. Sizes are in design pixels.
    void setTextStyle(std::string fontNames) { _textStyle = std::move(fontNames); }
    void setTextSize(int textSize) { _textSize = textSize; }
    void setCellPadding(double cellPadding) { _cellPadding = cellPadding; }

private:
    void buildRows();
    std::shared_ptr<platform::LayoutGroup> makeRow(const TableRow& cells) const;
    void addCell(platform::LayoutGroup& row, const TableCell& cell, double cellWidth) const;
    double padding() const;

    TableData _data;
    std::string _textStyle = "Arial, Helvetica, _sans";
    std::uint32_t _textColor = 0xE6D18C;
    double _cellPadding = 40;
    int _textSize;
};

} // namespace qrn::card_games::client_core
