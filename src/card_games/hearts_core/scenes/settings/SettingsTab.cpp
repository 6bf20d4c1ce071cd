/*
 * Gives the settings tabs their common origin and the helpers that add centred pictures and
 * sliders. Callers give places in design pixels, and place turns them into screen pixels, so
 * subclasses should not scale them first.
 */
#include "card_games/hearts_core/scenes/settings/SettingsTab.h"

#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/widgets/ScaledImage.h"
#include "card_games/client_core/widgets/ScaledSlider.h"

namespace qrn::card_games::hearts_core {

using namespace client_core;

namespace {

// In design pixels.
constexpr double ROOM_LEFT = 400;
constexpr double ROOM_RIGHT_MARGIN = 60;
constexpr double SLIDER_WIDTH = 1300;
constexpr double SLIDER_HEIGHT = 170;

} // namespace

SettingsTab::SettingsTab() {
    // The room runs from 400 to 60 short of the right edge, so its middle is (width + 340) / 2. On
    // a screen 2000 design pixels wide that is 1170, halfway between 400 and 1940.
    setX((DeviceManager::fullScreenWidth() + DeviceManager::scaled(ROOM_LEFT - ROOM_RIGHT_MARGIN)) / 2);
}

std::shared_ptr<platform::DisplayObject> SettingsTab::addPicture(std::string_view texture, double x, double y,
                                                                 double scale) {
    const auto picture = add<ScaledImage>(texture, scale);
    place(*picture, x, y);
    return picture;
}

std::shared_ptr<ScaledSlider> SettingsTab::addSlider(double y) {
    // The height goes before the width here.
    auto slider =
        add<ScaledSlider>(DeviceManager::scaled(SLIDER_HEIGHT), DeviceManager::scaled(SLIDER_WIDTH));
    slider->populate();
    place(*slider, 0, y);
    return slider;
}

void SettingsTab::place(platform::DisplayObject& object, double x, double y) {
    object.centerAt(DeviceManager::scaled(x), DeviceManager::scaled(y));
}

} // namespace qrn::card_games::hearts_core
