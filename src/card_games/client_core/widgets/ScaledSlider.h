#pragma once

#include "platform/controls/LayoutGroup.h"

namespace platform {
class Slider;
}

namespace qrn::card_games::client_core {

// A slider between a minus and a plus button, for whole numbers from 0 to 100 unless the range is changed.
// Every change of the value dispatches a bubbling Event::CHANGE. The size is in screen pixels.
class ScaledSlider : public platform::LayoutGroup {
public:
    static constexpr std::string_view MINUS_UP = "settings_scene/minus";
    static constexpr std::string_view MINUS_DOWN = "settings_scene/minus-down";
    static constexpr std::string_view PLUS_UP = "settings_scene/plus";
    static constexpr std::string_view PLUS_DOWN = "settings_scene/plus-down";
    static constexpr std::string_view THUMB = "settings_scene/custom_thumb";
    static constexpr std::string_view SLIDER_BAR = "settings_scene/slider_bar";

    ScaledSlider(double height, double width);

    // Builds the three parts; it comes before everything else.
    void populate();

    double value() const;
    void setValue(double value);
    double minimum() const;
    void setMinimum(double minimum);
    double maximum() const;
    void setMaximum(double maximum);

    // What a tap on a button adds or takes away.
    double increment() const { return _increment; }
    void setIncrement(double increment) { _increment = increment; }

private:
    std::shared_ptr<platform::DisplayObject> makeStepButton(std::string_view up, std::string_view down,
                                                            int direction);
    platform::Slider& slider() const;

    double _height;
    double _width;
    double _increment = 10;
    std::shared_ptr<platform::Slider> _slider;
};

} // namespace qrn::card_games::client_core
