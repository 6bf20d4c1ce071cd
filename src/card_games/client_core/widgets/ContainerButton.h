#pragma once

#include "platform/display/ButtonState.h"
#include "platform/display/Sprite.h"

namespace qrn::card_games::client_core {

// A button whose looks are any display objects: it shows the one of its state as its only child, and the up
// display for a state that has none. A tap dispatches the bubbling Event::TRIGGERED. The button disposes only
// the display that it is showing.
class ContainerButton : public platform::Sprite {
public:
    using Display = std::shared_ptr<platform::DisplayObject>;

    // The pixels by which a press may stray from the button before it is abandoned.
    static constexpr double DEFAULT_MAX_DRAG_DIST = 30;

    explicit ContainerButton(Display upState, Display downState = nullptr, Display overState = nullptr,
                             Display disabledState = nullptr);

    bool enabled() const { return _state != platform::ButtonState::DISABLED; }
    void setEnabled(bool enabled);

    const Display& upState() const { return _upState; }
    const Display& downState() const { return _downState; }
    const Display& overState() const { return _overState; }
    const Display& disabledState() const { return _disabledState; }
    void setUpState(Display display) { replace(_upState, std::move(display)); }
    void setDownState(Display display) { replace(_downState, std::move(display)); }
    void setOverState(Display display) { replace(_overState, std::move(display)); }
    void setDisabledState(Display display) { replace(_disabledState, std::move(display)); }

    double downStateScale() const { return _downStateScale; }
    void setDownStateScale(double scale);

    bool useHandCursor() const { return _useHandCursor; }
    void setUseHandCursor(bool useHandCursor);

protected:
    void setStateDisplay(platform::ButtonState state);
    void setActiveChild(const Display& display);

private:
    const Display& ownDisplayOf(platform::ButtonState state) const;
    void replace(Display& slot, Display display);
    void button_touch(platform::TouchEvent& event);

    Display _upState;
    Display _downState;
    Display _overState;
    Display _disabledState;
    double _downStateScale = 1;
    double _maxDragDistance = DEFAULT_MAX_DRAG_DIST;
    bool _useHandCursor = true;
    platform::ButtonState _state = platform::ButtonState::UP;
};

} // namespace qrn::card_games::client_core
