#pragma once

#include "platform/controls/RangeControl.h"
#include "platform/controls/Skin.h"

namespace platform {

class ThumbRail;
class TouchEvent;

// Picks a whole number by dragging a thumb or touching its track. The range is 0 to 100 until it is
// changed. The thumb is as high as the slider.
class Slider : public RangeControl {
public:
    Slider();

    void setThumbSkin(std::shared_ptr<Skin> skin);
    // The track to the left and to the right of the thumb; its height is a fraction of the slider's.
    void setTrackSkins(std::shared_ptr<Skin> left, std::shared_ptr<Skin> right, double trackHeight);

private:
    Point measure() const override;
    void layOut() override;
    void slider_touch(TouchEvent& event);

    std::shared_ptr<ThumbRail> _rail;
};

} // namespace platform
