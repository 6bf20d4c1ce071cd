#pragma once

#include <vector>

namespace baker {

struct Size {
    int width = 0;
    int height = 0;
};

struct Position {
    int x = 0;
    int y = 0;
};

struct Packing {
    Size sheet;
    std::vector<Position> positions; // in the order of the boxes
};

// The largest texture that every device takes.
constexpr int MAX_SHEET_SIDE = 2048;

// Lays boxes side by side on as small a sheet as it finds. Throws when they do not fit on one.
Packing pack(const std::vector<Size>& boxes);

} // namespace baker
