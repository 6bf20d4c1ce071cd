/*
 * Builds a panel of fixed labels and changing figures. Calls to update() gather time until a
 * second has passed, then hand the average frame rate to show(), which writes the figures and
 * starts the next span.
 */
#include "platform/display/StatsOverlay.h"

#include "platform/display/DisplayEngine.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

#include <fmt/format.h>

namespace platform {

namespace {

constexpr double WIDTH = 60;
constexpr double HEIGHT = 34;
constexpr double PADDING = 3;
constexpr double FONT_SIZE = 8;
constexpr double UPDATE_SECONDS = 1;
constexpr double MEGABYTE = 1024 * 1024;

} // namespace

StatsOverlay::StatsOverlay(HAlign hAlign, VAlign vAlign, const RenderStats& stats)
    : _anchor{fractionOf(hAlign), fractionOf(vAlign)} {
    add<Quad>(WIDTH, HEIGHT, 0x000000)->setAlpha(0.75);
    // Both columns fill the same box, 60 - 2 * 3 = 54 wide, and stay apart only by their
    // alignment.
    const auto addColumn = [this](const char* text, HAlign align) {
        auto column =
            add<TextField>(WIDTH - 2 * PADDING, HEIGHT, text,
                           TextFieldFormat{.fontSize = FONT_SIZE, .color = 0xFFFFFF, .hAlign = align});
        column->setX(PADDING);
        return column;
    };
    addColumn("FPS\nMEM\nDRW", HAlign::LEFT);
    _figures = addColumn("", HAlign::RIGHT);
    // Also takes the current frame count as the baseline, so that earlier frames do not swell the
    // first rate.
    show(0, stats);
    alignPivot(hAlign, vAlign);
    setTouchable(false);
}

void StatsOverlay::update(double seconds, const RenderStats& stats) {
    if (const Stage* onStage = stage())
        setPosition(_anchor.x * onStage->stageWidth(), _anchor.y * onStage->stageHeight());
    _time += seconds;
    // Divides by the time that really passed: 66 frames in 1.1 seconds give 60.
    if (_time >= UPDATE_SECONDS)
        show(static_cast<double>(stats.frames - _framesBefore) / _time, stats);
}

void StatsOverlay::show(double framesPerSecond, const RenderStats& stats) {
    _figures->setText(fmt::format("{:.0f}\n{:.1f}\n{}", framesPerSecond,
                                  static_cast<double>(stats.textureBytes) / MEGABYTE, stats.drawCalls));
    _time = 0;
    _framesBefore = stats.frames;
}

} // namespace platform
