/*
 * Fits a stage into a framebuffer and centres it, with neither side of the stage below 1.
 */
#include "platform/host/Letterbox.h"

#include <algorithm>

namespace platform {

Surface letterbox(int width, int height) {
    // 1000x1000 gives a stage of 1000x750 with 125 pixels above it; 3000x900 gives 2100x900 with
    // 450 to its left.
    return centerStage(width, height, std::min(width, height * 21 / 9), std::min(height, width * 3 / 4));
}

Surface centerStage(int width, int height, int stageWidth, int stageHeight) {
    // Negative while a shrinking window is smaller than its stage.
    const double left = std::floor((width - stageWidth) / 2.0);
    const double top = std::floor((height - stageHeight) / 2.0);
    return {width, height, {left, top, std::max(1.0, 1.0 * stageWidth), std::max(1.0, 1.0 * stageHeight)}};
}

} // namespace platform
