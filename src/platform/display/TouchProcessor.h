#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Touch.h"

#include <vector>

namespace platform {

// Turns the pointer's moves and presses into touch events on the stage's objects. The display engine
// owns it. Positions are in stage coordinates.
class TouchProcessor {
public:
    explicit TouchProcessor(Stage& stage) : _stage(stage) {}

    void advanceTime(double seconds) { _touch.time += seconds; }
    void process(TouchPhase phase, Point position);
    void turnWheel(double notches, Point position);
    void capture(DisplayObject& object);
    void cancel();

    CursorShape cursor() const;

private:
    // An object and its ancestors.
    using Path = std::vector<std::shared_ptr<DisplayObject>>;

    static Path pathOf(DisplayObject* object);
    DisplayObject* holder() const;
    void handOver(const Path& path);

    Stage& _stage;
    Touch _touch;
    bool _isPresent = false;
    bool _isPressed = false;
    // Those that the last event concerned.
    std::vector<std::weak_ptr<DisplayObject>> _concerned;
};

} // namespace platform
