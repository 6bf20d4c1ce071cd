#pragma once

#include "platform/display/Animatable.h"
#include "platform/graphics/Point.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class DisplayObject;

enum class Easing { LINEAR, EASE_IN, EASE_OUT };

// Moves properties of a display object from the values they have when its delay ends to given ones:
//   auto flight = std::make_shared<Tween>(*card, 0.25, Easing::EASE_OUT);
//   flight->moveTo(x, y).rotateTo(0).onComplete(weakly([this] { landed(); }));
//   juggler.add(flight);
// The clock owns it. It refers to its target weakly, and can be made in the target's constructor; once
// the target is disposed it only runs out its time and calls nothing back.
class Tween : public Animatable {
public:
    enum class Property { X, Y, SCALE_X, SCALE_Y, ROTATION, ALPHA };
    static constexpr int FOREVER = 0;

    Tween(DisplayObject& target, double seconds, Easing easing = Easing::LINEAR);

    Tween& animate(Property property, double endValue);
    // For any other quantity. The setter is called only while the target lives.
    Tween& animate(double startValue, double endValue, std::function<void(double)> setter);
    Tween& moveTo(double x, double y) { return animate(Property::X, x).animate(Property::Y, y); }
    Tween& moveTo(Point position) { return moveTo(position.x, position.y); }
    Tween& scaleTo(double scale) {
        return animate(Property::SCALE_X, scale).animate(Property::SCALE_Y, scale);
    }
    Tween& rotateTo(double radians) { return animate(Property::ROTATION, radians); }
    Tween& fadeTo(double alpha) { return animate(Property::ALPHA, alpha); }

    Tween& setDelay(double seconds);
    // How often the tween runs in all; once by default.
    Tween& setRepeatCount(int count);
    // Called after the end values are set; by then the clock no longer counts the tween.
    Tween& onComplete(std::function<void()> callback);

    // Null once the target is disposed or gone.
    DisplayObject* target() const;

    void advanceTime(double seconds) override;
    bool isFinished() const override { return _finished; }

private:
    struct Track {
        std::function<double()> startValue;
        std::function<void(double)> setter;
        double from = 0;
        double to = 0;
    };

    void start();
    void apply(double progress);
    void finish();

    std::function<void(DisplayObject*&)> _findTarget;
    double _duration;
    Easing _easing;
    std::vector<Track> _tracks;
    double _time = 0; // negative during the delay
    int _repeatCount = 1;
    bool _started = false;
    bool _finished = false;
    std::function<void()> _onComplete;
};

} // namespace platform
