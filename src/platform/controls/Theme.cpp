/*
 * Holds the one theme that the program uses and converts design sizes to the present stage. Until
 * install() is called, a default-built theme answers. A text style carries the size worked out
 * when it was made and does not follow later changes of the stage.
 */
#include "platform/controls/Theme.h"

#include "platform/display/DisplayEngine.h"

#include <algorithm>

namespace platform {
namespace {

constexpr double DESIGN_HEIGHT = 1536;
constexpr double MIN_FONT_SIZE = 10;

Theme& installed() {
    static Theme theme;
    return theme;
}

// On a stage 768 high, 60 becomes 30, while 16 would become 8 and is raised to 10.
double fontSize(double designSize) {
    return std::max(MIN_FONT_SIZE, Theme::scaled(designSize));
}

} // namespace

void Theme::install(Theme theme) {
    installed() = std::move(theme);
}

const Theme& Theme::current() {
    return installed();
}

double Theme::scaled(double designPixels) {
    return designPixels * DisplayEngine::current().stage()->stageHeight() / DESIGN_HEIGHT;
}

TextStyle Theme::textStyle(double designSize, std::uint32_t color) const {
    return {.font = font, .size = fontSize(designSize), .color = color};
}

TextStyle Theme::headingStyle(double designSize, std::uint32_t color) const {
    return {.font = headingFont, .size = fontSize(designSize), .color = color, .bold = true};
}

} // namespace platform
