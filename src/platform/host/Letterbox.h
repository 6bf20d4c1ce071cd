#pragma once

#include "platform/display/DisplayEngine.h"

namespace platform {

// A framebuffer with the largest stage between 4:3 and 21:9 that fits, centred on whole pixels.
Surface letterbox(int width, int height);

// A framebuffer with a stage of a given size in its centre.
Surface centerStage(int width, int height, int stageWidth, int stageHeight);

} // namespace platform
