#pragma once

#include "platform/controls/Track.h"

namespace platform {

struct Touch;

// A thumb that travels along a track: what a slider and a switch are made of. The thumb is as high as the
// rail. The owner feeds it the touches and decides where the thumb stands.
class ThumbRail : public Control {
public:
    // In the theme's look. The track's height is a fraction of the rail's.
    explicit ThumbRail(double trackHeight);

    void setThumb(std::shared_ptr<Skin> thumb);
    void setTrack(std::shared_ptr<Track> track, double trackHeight);
    void setPressed(bool isPressed);

    // From 0 at the left end to 1 at the right.
    double travel() const { return _travel; }
    void setTravel(double travel);
    // The travel that a touch asks for. A touch that begins on the thumb holds it where it took it; any
    // other pulls the thumb's centre along.
    double follow(const Touch& touch);

private:
    void layOut() override;
    Rectangle thumbArea() const;

    std::shared_ptr<Track> _track;
    std::shared_ptr<Skin> _thumb;
    double _trackHeight;
    double _travel = 0;
    double _grip = 0;
};

} // namespace platform
