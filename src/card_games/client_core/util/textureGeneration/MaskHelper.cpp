/*
 * Replaces the alpha of a rectangle of premultiplied pixels with that of a mask.
 */
#include "card_games/client_core/util/textureGeneration/MaskHelper.h"

namespace qrn::card_games::client_core {

using namespace platform;

void MaskHelper::applyBitmapMask(Picture& target, const Picture& mask, const Rectangle& area,
                                 const std::optional<Rectangle>& maskArea) {
    // Added to a target position, this gives the mask position. With the area at (10, 5) and no
    // mask area it is (-10, -5), so target pixel (12, 6) reads mask pixel (2, 1).
    const Point shift = maskArea.value_or(Rectangle{}).topLeft() - area.topLeft();
    const int dx = static_cast<int>(shift.x);
    const int dy = static_cast<int>(shift.y);
    const Rectangle box = target.bounds().intersection(area);
    const int right = static_cast<int>(box.right());
    for (int y = static_cast<int>(box.top()); y < box.bottom(); ++y) {
        const auto row = target.row(y);
        for (int x = static_cast<int>(box.left()); x < right; ++x) {
            const unsigned alpha = alphaOf(mask.pixel(x + dx, y + dy));
            if (alphaOf(row[x]) != alpha) {
                // The stored channels are scaled by the old alpha, which must be divided out
                // before the new one is multiplied in.
                const std::uint32_t color = unpremultiplied(row[x]);
                row[x] = premultiplied(packPixel(alpha, redOf(color), greenOf(color), blueOf(color)));
            }
        }
    }
}

} // namespace qrn::card_games::client_core
