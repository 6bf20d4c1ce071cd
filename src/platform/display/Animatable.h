#pragma once

namespace platform {

// Something that a Juggler moves on in time.
class Animatable {
public:
    virtual ~Animatable() = default;

    virtual void advanceTime(double seconds) = 0;
    // A finished animation is dropped by its clock.
    virtual bool isFinished() const { return false; }
};

} // namespace platform
