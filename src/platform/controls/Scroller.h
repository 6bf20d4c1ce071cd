#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/Glide.h"
#include "platform/display/Touch.h"

namespace platform {

class ScrollBar;
class TouchEvent;
class WheelEvent;

// The base of the controls whose content scrolls up and down: by dragging, which coasts on after a throw,
// by the wheel and by the scroll bar. The position is how many pixels of the content lie above the view.
class Scroller : public Control {
public:
    enum class ScrollBarMode { WHEN_NEEDED, ALWAYS };

    void setScrollBarMode(ScrollBarMode mode);

    double verticalScrollPosition() const { return _position; }
    double minVerticalScrollPosition() const { return 0; }
    double maxVerticalScrollPosition() const;
    // The position is kept within its limits.
    void scrollToPosition(double position, double seconds = 0);

protected:
    Scroller();

    Sprite& content() const { return *_content; }
    // The part of the control through which the content shows, and the height of the content.
    void setView(const Rectangle& view, double contentHeight);
    const Rectangle& view() const { return _view; }

    virtual void scrolled() {}
    // A touch that ended without having dragged or stopped the content, in the content's coordinates.
    virtual void tapped(Point /*point*/) {}

private:
    enum class Gesture { NONE, TAP, CATCH, DRAG };

    void view_touch(TouchEvent& event);
    void scroller_wheel(WheelEvent& event);
    void beginGesture(const Touch& touch);
    void continueGesture(const Touch& touch);
    void endGesture(const Touch& touch);
    void showPosition(double position);

    std::shared_ptr<Control> _window;
    std::shared_ptr<Sprite> _content;
    std::shared_ptr<ScrollBar> _bar;
    ScrollBarMode _barMode = ScrollBarMode::WHEN_NEEDED;
    Rectangle _view;
    double _contentHeight = 0;
    double _position = 0;
    Glide _glide;

    Gesture _gesture = Gesture::NONE;
    double _gestureStartY = 0;
    double _gestureStartPosition = 0;
    // The last moments of the gesture, which give a throw its speed.
    std::vector<Touch> _trail;
};

} // namespace platform
