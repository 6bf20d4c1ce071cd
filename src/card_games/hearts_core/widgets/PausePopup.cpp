/*
 * Stacks three buttons in the popup and connects two of them. Resume dispatches a close event and
 * leaves the closing to its listener; the menu button calls the given callback directly.
 */
#include "card_games/hearts_core/widgets/PausePopup.h"

#include "card_games/client_core/widgets/MuteButton.h"

namespace qrn::card_games::hearts_core {

using client_core::ScaledButton;
using platform::Event;

PausePopup::PausePopup(double width, double height, std::function<void()> mainMenuCallback)
    : Popup(width, height, "play_scene/pause_background") {
    const auto resume = add<ScaledButton>("play_scene/resume");
    const auto menu = add<ScaledButton>("play_scene/menu");
    place(*resume, 0.3, 0.15);
    place(*menu, 0.5, 0.15);
    place(*add<client_core::MuteButton>(), 0.75, 0.2);

    _subscriptions +=
        resume->addEventListener(Event::TRIGGERED, [this] { dispatchEvent(Event(Event::CLOSE)); });
    _subscriptions += menu->addEventListener(Event::TRIGGERED, std::move(mainMenuCallback));
}

// In a popup 600 high, a height of 0.15 and a centre of 0.3 give a button 90 high centred at 180.
void PausePopup::place(platform::DisplayObject& button, double centerY, double height) const {
    button.scaleToHeight(height * _height);
    button.centerAt(_width / 2, centerY * _height);
}

} // namespace qrn::card_games::hearts_core
