#pragma once

#include "platform/display/Sprite.h"

namespace platform {

struct RenderStats;
class TextField;

// A small panel with the frames drawn in a second, the texture memory and the draw calls. The display
// engine owns it and keeps it on top of the stage.
class StatsOverlay : public Sprite {
public:
    StatsOverlay(HAlign hAlign, VAlign vAlign, const RenderStats& stats);

    void update(double seconds, const RenderStats& stats);

private:
    void show(double framesPerSecond, const RenderStats& stats);

    Point _anchor;
    std::shared_ptr<TextField> _figures;
    double _time = 0;
    std::uint64_t _framesBefore = 0;
};

} // namespace platform
