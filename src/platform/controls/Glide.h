#pragma once

#include <functional>
#include <memory>

namespace platform {

class DisplayObject;
class Tween;

// Eases one number of a control towards a goal. It runs on the display engine's own clock, so a moving
// control never counts as one of the application's animations. The control holds it as a member.
class Glide {
public:
    Glide(DisplayObject& owner, std::function<void(double)> setter)
        : _owner(owner), _setter(std::move(setter)) {}

    // Replaces a glide that is under way.
    void start(double from, double to, double seconds);
    void stop();

    bool isRunning() const;
    double goal() const { return _goal; }

private:
    DisplayObject& _owner;
    std::function<void(double)> _setter;
    std::weak_ptr<Tween> _tween;
    double _goal = 0;
};

} // namespace platform
