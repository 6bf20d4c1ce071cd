#pragma once

#include "platform/display/Animatable.h"
#include "platform/display/Image.h"

#include <vector>

namespace platform {

// An image that runs through its frames again and again while it is on a Juggler. It leaves its clock when it
// is disposed.
class MovieClip : public Image, public Animatable {
public:
    // A clip without frames shows nothing.
    explicit MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps = 12);

    int numFrames() const { return static_cast<int>(_frames.size()); }
    int currentFrame() const;

    void advanceTime(double seconds) override;
    bool isFinished() const override { return isDisposed(); }

private:
    std::vector<std::shared_ptr<Texture>> _frames;
    double _fps;
    double _time = 0;
};

} // namespace platform
