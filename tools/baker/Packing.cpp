/*
 * Finds a compact layout by trial: for two orders of the boxes, tallest first and widest first, it
 * packs them at sheet widths from 2048 down in steps of 8 and keeps the smallest area. Each trial
 * places the boxes one at a time against a skyline, which has an entry for every pixel column. A
 * box must be at least one pixel wide and high.
 */
#include "baker/Packing.h"

#include "platform/runtime/Error.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <span>

namespace baker {
namespace {

constexpr int WIDTH_STEP = 8;

// The highest place where a box rests on the skyline, which holds the filled depth of each column.
Position bestPosition(std::span<const int> skyline, int width) {
    std::optional<Position> best;
    const auto span = static_cast<std::size_t>(width);
    for (std::size_t x = 0; x + span <= skyline.size(); ++x) {
        // Starting one column further left would rest at least as high, so only the first column
        // of a level stretch counts.
        if (x > 0 && skyline[x] == skyline[x - 1])
            continue;
        // With depths 5 5 2 2 2 and a width of 3, x = 0 rests at 5 and x = 2 at 2, which wins.
        const int y = std::ranges::max(skyline.subspan(x, span));
        if (!best || y < best->y)
            best = Position{static_cast<int>(x), y};
    }
    // A box wider than the skyline gets a depth that pushes the sheet over its limit, so
    // packInWidth stops before it would write past the skyline's end.
    return best.value_or(Position{0, MAX_SHEET_SIDE});
}

Packing packInWidth(const std::vector<Size>& boxes, const std::vector<std::size_t>& order, int width) {
    Packing packing{{}, std::vector<Position>(boxes.size())};
    std::vector<int> skyline(static_cast<std::size_t>(width));
    for (const std::size_t index : order) {
        const Size box = boxes[index];
        const Position at = packing.positions[index] = bestPosition(skyline, box.width);
        packing.sheet.width = std::max(packing.sheet.width, at.x + box.width);
        packing.sheet.height = std::max(packing.sheet.height, at.y + box.height);
        if (packing.sheet.height > MAX_SHEET_SIDE)
            break;
        std::fill_n(skyline.begin() + at.x, box.width, at.y + box.height);
    }
    return packing;
}

std::vector<std::size_t> largestFirst(const std::vector<Size>& boxes, int Size::*side) {
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return boxes[index].*side; });
    return order;
}

int areaOf(const Packing& packing) {
    return packing.sheet.width * packing.sheet.height;
}

} // namespace

Packing pack(const std::vector<Size>& boxes) {
    std::optional<Packing> best;
    for (const auto side : {&Size::height, &Size::width}) {
        const std::vector<std::size_t> order = largestFirst(boxes, side);
        for (int width = MAX_SHEET_SIDE; width > 0; width -= WIDTH_STEP) {
            Packing packing = packInWidth(boxes, order, width);
            // The sheet's width is what the boxes took up, not the width tried; on a tie the
            // earlier layout stays.
            if (packing.sheet.height <= MAX_SHEET_SIDE && (!best || areaOf(packing) < areaOf(*best)))
                best = std::move(packing);
        }
    }
    if (!best)
        throw platform::Error(fmt::format("the pictures do not fit on a sheet of {0} x {0}", MAX_SHEET_SIDE));
    return *best;
}

} // namespace baker
