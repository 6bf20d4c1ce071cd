/*
 * Puts a minus button, a slider and a plus button in a row. The constructor only stores the size;
 * populate() makes the parts, and the accessors for value and range reach the slider through
 * slider(), which throws until then. The buttons change the value through setValue(), like any
 * other caller, and the slider's CHANGE is sent on as a bubbling event of the whole widget.
 */
#include "card_games/client_core/widgets/ScaledSlider.h"

#include "card_games/client_core/managers/AssetManager.h"
#include "platform/controls/PushButton.h"
#include "platform/controls/Slider.h"
#include "platform/runtime/Error.h"

namespace qrn::card_games::client_core {

using namespace platform;

namespace {

// As fractions of the width.
constexpr double GAP = 0.05;
constexpr double SLIDER_MARGIN = 0.06;

// As fractions of the height.
constexpr double BUTTON_HEIGHT = 0.6;
// The drop above the button and the button's height leave as much below it: of a height of 100, 20
// above, 60 for the button and 20 below.
constexpr double BUTTON_DROP = 0.2;
constexpr double TRACK_HEIGHT = 0.2;

constexpr double SPACER_WIDTH = 10;

std::shared_ptr<Skin> skinOf(std::string_view name) {
    return Skin::fromTextures(AssetManager::texture(name));
}

} // namespace

ScaledSlider::ScaledSlider(double height, double width)
    : LayoutGroup({.gap = GAP * width}), _height(height), _width(width) {}

void ScaledSlider::populate() {
    const auto minus = makeStepButton(MINUS_UP, MINUS_DOWN, -1);
    const auto plus = makeStepButton(PLUS_UP, PLUS_DOWN, 1);

    _slider = std::make_shared<Slider>();
    _slider->setThumbSkin(skinOf(THUMB));
    _slider->setTrackSkins(skinOf(SLIDER_BAR), skinOf(SLIDER_BAR), TRACK_HEIGHT);
    // The buttons are made first because their widths, which follow from their pictures, decide
    // what is left for the slider.
    _slider->setSize(_width - (minus->width() + plus->width() + SLIDER_MARGIN * _width), _height);
    _subscriptions += _slider->addEventListener(
        Event::CHANGE, [this] { dispatchEvent(Event(Event::CHANGE, Event::BUBBLES)); });

    addItem(minus);
    addItem(_slider);
    addItem(plus);
}

std::shared_ptr<DisplayObject> ScaledSlider::makeStepButton(std::string_view up, std::string_view down,
                                                            int direction) {
    const auto skin = Skin::fromTextures(AssetManager::texture(up), AssetManager::texture(down));
    const auto button = std::make_shared<PushButton>(skin);
    // The width follows the picture's shape: at a height of 100 and an aspect ratio of 1.5 the
    // button is 90 by 60.
    button->setSize(BUTTON_HEIGHT * _height * skin->aspectRatio(), BUTTON_HEIGHT * _height);
    // Value and increment are read at the tap, so a later setIncrement() counts for buttons
    // already made. From 50 with an increment of 10, minus asks for 40.
    _subscriptions +=
        button->addEventListener(Event::TRIGGERED, [=, this] { setValue(value() + direction * _increment); });

    const auto column = std::make_shared<LayoutGroup>(Layout{.direction = Layout::Direction::VERTICAL});
    column->addSpace(SPACER_WIDTH, BUTTON_DROP * _height);
    column->addItem(button);
    return column;
}

Slider& ScaledSlider::slider() const {
    if (!_slider)
        throw Error("ScaledSlider must be populated before use.");
    return *_slider;
}

double ScaledSlider::value() const {
    return slider().value();
}

void ScaledSlider::setValue(double value) {
    slider().setValue(value);
}

double ScaledSlider::minimum() const {
    return slider().minimum();
}

void ScaledSlider::setMinimum(double minimum) {
    slider().setMinimum(minimum);
}

double ScaledSlider::maximum() const {
    return slider().maximum();
}

void ScaledSlider::setMaximum(double maximum) {
    slider().setMaximum(maximum);
}

} // namespace qrn::card_games::client_core
