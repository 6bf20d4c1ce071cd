#pragma once

#include "platform/display/Sprite.h"

namespace qrn::card_games::client_core {
class ScaledSlider;
}

namespace qrn::card_games::hearts_core {

// The base of the tabs of the settings screen, which owns them. A tab's origin lies at the top of the screen,
// in the middle of the room beside the tab buttons. Its controls write each change to the settings at once.
class SettingsTab : public platform::Sprite {
public:
    SettingsTab();

    // The tab's button was tapped, perhaps while the tab was showing already.
    virtual void selected(bool /*wasShowing*/) {}

protected:
    // These centre what they add on a place that is given in design pixels.
    std::shared_ptr<platform::DisplayObject> addPicture(std::string_view texture, double x, double y,
                                                        double scale = 1);
    std::shared_ptr<client_core::ScaledSlider> addSlider(double y);
    static void place(platform::DisplayObject& object, double x, double y);
};

} // namespace qrn::card_games::hearts_core
