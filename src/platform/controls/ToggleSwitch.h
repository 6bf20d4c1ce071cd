#pragma once

#include "platform/controls/Glide.h"
#include "platform/controls/Skin.h"

namespace platform {

class Label;
class ThumbRail;
class TouchEvent;

// An on/off switch that is tapped or dragged; the side that the thumb leaves free says "ON" or "OFF".
// It dispatches Event::CHANGE whenever its state changes. By default it is twice as wide as high.
class ToggleSwitch : public Control {
public:
    ToggleSwitch();

    bool isSelected() const { return _isSelected; }
    void setSelected(bool isSelected);

    void setThumbSkin(std::shared_ptr<Skin> skin);
    void setTrackSkins(std::shared_ptr<Skin> on, std::shared_ptr<Skin> off);

private:
    Point measure() const override;
    void layOut() override;
    void switch_touch(TouchEvent& event);
    void settle(bool isSelected, double seconds);
    void showTravel(double travel);

    std::shared_ptr<ThumbRail> _rail;
    std::shared_ptr<Label> _onLabel;
    std::shared_ptr<Label> _offLabel;
    Glide _glide;
    bool _isSelected = false;
    bool _isDragged = false;
    Point _pressPosition;
};

} // namespace platform
