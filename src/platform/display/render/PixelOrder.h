#pragma once

#include "platform/graphics/Picture.h"

namespace platform {

// Between a Picture's byte order and the R, G, B, A that every GL takes and gives.
constexpr Pixel swapRedAndBlue(Pixel pixel) {
    return packPixel(alphaOf(pixel), blueOf(pixel), greenOf(pixel), redOf(pixel));
}

} // namespace platform
