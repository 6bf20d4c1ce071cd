#pragma once

#include "platform/controls/RangeControl.h"

namespace platform {

class Track;

// A bar that fills from the left as its value grows. The range is 0 to 1 until it is changed.
class ProgressBar : public RangeControl {
public:
    ProgressBar();

private:
    Point measure() const override;
    void layOut() override;

    std::shared_ptr<Track> _track;
};

} // namespace platform
