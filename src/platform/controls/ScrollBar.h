#pragma once

#include "platform/controls/Skin.h"

#include <functional>

namespace platform {

class TouchEvent;

// The upright bar of a scroller, which owns it: it shows what part of the content is in view, and can be
// dragged. It is drawn narrower than the strip in which it takes touches.
class ScrollBar : public Control {
public:
    // `dragged` is told the wanted travel, from 0 at the top to 1 at the bottom.
    explicit ScrollBar(std::function<void(double)> dragged);

    static double thickness();

    // `share` is the fraction of the content that is in view.
    void show(double travel, double share);

private:
    void layOut() override;
    void bar_touch(TouchEvent& event);
    Rectangle trackArea() const;
    Rectangle thumbArea() const;

    std::function<void(double)> _dragged;
    std::shared_ptr<Skin> _track;
    std::shared_ptr<Skin> _thumb;
    double _travel = 0;
    double _share = 1;
    double _grip = 0;
};

} // namespace platform
