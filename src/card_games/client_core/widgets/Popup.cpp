/*
 * Centres a box of the given size on the full screen, fits the background to it and starts the
 * fade-in straight from the constructor. The fade-out time is kept until close() needs it.
 */
#include "card_games/client_core/widgets/Popup.h"

#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/widgets/ScaledImage.h"

namespace qrn::card_games::client_core {

Popup::Popup(double width, double height, std::string_view backgroundTexture, double fadeInDuration,
             double fadeOutDuration)
    : _width(width), _height(height), _fadeOutDuration(fadeOutDuration) {
    setPosition((DeviceManager::fullScreenWidth() - width) / 2,
                (DeviceManager::fullScreenHeight() - height) / 2);
    add<ScaledImage>(backgroundTexture)->setSize(width, height);
    fadeIn(fadeInDuration);
}

} // namespace qrn::card_games::client_core
