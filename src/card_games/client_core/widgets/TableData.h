#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qrn::card_games::client_core {

struct TableCell {
    enum class Type { PLAIN, LEFT_RIGHT };

    Type cellType = Type::PLAIN;
    // A plain cell shows `text`, a left-right cell the other two.
    std::string text;
    std::string textLeft;
    std::string textRight;
    bool bold = false;
    // 0 stands for the table's text colour.
    std::uint32_t color = 0;
};

using TableRow = std::vector<TableCell>;

// What a ScaledTable shows. Pictures are given by their texture names.
struct TableData {
    // May be empty.
    std::string header;
    std::string tableBackground;
    // Behind the second, fourth, sixth row and so on; may be empty.
    std::string alternateRow;
    // Empty rows are added to reach this number.
    int minRowCount = 0;
    // In design pixels.
    double rowHeight = 0;
    std::vector<TableRow> body;
};

} // namespace qrn::card_games::client_core
