#pragma once

#include "platform/display/Sprite.h"

namespace platform {

// The top of the display list, owned by the display engine. Its coordinates span the viewport, and it
// takes the touches that hit nothing else.
class Stage : public Sprite {
public:
    Stage(double width, double height);

    double stageWidth() const { return _size.x; }
    double stageHeight() const { return _size.y; }
    void setStageSize(double width, double height) { change(_size, {width, height}); }

    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t color) { change(_color, color); }

protected:
    DisplayObject* hitTestContent(Point localPoint) override;

private:
    friend class DisplayEngine;

    Point _size;
    std::uint32_t _color = 0x000000;
};

} // namespace platform
