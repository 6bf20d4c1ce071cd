/*
 * Shows a still icon or an animated clip as the up state of one button. Both are made once, in the
 * constructor, and setActive() only swaps them; active() compares the up state with the clip, so
 * the same object has to be put back each time.
 */
#include "card_games/client_core/widgets/NewsButton.h"

#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/managers/JuggleManager.h"
#include "platform/display/MovieClip.h"

namespace qrn::card_games::client_core {
namespace {

constexpr double PRESSED_SCALE = 0.9;

ContainerButton::Display makeIcon() {
    auto icon = std::make_shared<platform::Image>(
        AssetManager::texture("main_menu_scene/notification/notification-down"));
    icon->alignPivot();
    return icon;
}

ContainerButton::Display startAnimation() {
    auto clip = AssetManager::instance().getAnimation("main_menu_scene/notification/notification_");
    clip->alignPivot();
    JuggleManager::juggler().add(clip);
    return clip;
}

} // namespace

NewsButton::NewsButton()
    : ContainerButton(makeIcon(), makeIcon()), _icon(upState()), _animation(startAnimation()) {
    // A disabled button shows the still icon, even while it is active.
    setDisabledState(_icon);
    setDownStateScale(PRESSED_SCALE);
    setScale(DeviceManager::scaleFactor());
}

void NewsButton::setActive(bool active) {
    setUpState(active ? _animation : _icon);
}

void NewsButton::onDispose() {
    ContainerButton::onDispose();
    // Only one of the clip and the icon is the up state at this moment, so both are named here.
    for (const Display& display : {_animation, _icon, downState()})
        display->dispose();
}

} // namespace qrn::card_games::client_core
