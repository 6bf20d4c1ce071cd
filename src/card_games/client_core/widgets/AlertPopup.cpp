/*
 * Shows a message on a banner and closes it by timer or by call. Construction centres both on the
 * screen, then starts the timer and the fade-in.
 */
#include "card_games/client_core/widgets/AlertPopup.h"

#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/widgets/ScaledImage.h"
#include "card_games/client_core/widgets/ScaledTextField.h"

namespace qrn::card_games::client_core {
namespace {

constexpr double BANNER_SCALE = 2;
constexpr int FONT_SIZE = 80;
constexpr double FAST_FADE_OUT_DURATION = 0.1;

} // namespace

AlertPopup::AlertPopup(const std::string& message, AlertOptions options)
    : _message(message), _options(std::move(options)) {
    const double width = DeviceManager::fullScreenWidth();
    const double height = DeviceManager::fullScreenHeight();
    add<ScaledImage>("shared/alert_bg", BANNER_SCALE)->alignPivot();
    add<ScaledTextField>(width, height, message, "Neuton", FONT_SIZE)->alignPivot();
    setPosition(width / 2, height / 2);

    // The text's box covers the screen, and would take every tap for as long as the message fades.
    setTouchable(false);

    // The timer takes milliseconds, so the default of 2 becomes 2000. It runs from construction,
    // fade-in included. A negative duration such as UNTIL_CLOSED starts none.
    if (_options.duration >= 0)
        _timer.start(_options.duration * 1000, 1, weakly([this] { close(); }));
    fadeIn(_options.fadeInDuration, _options.openCallback);
}

void AlertPopup::close(bool fast) {
    // This is a copy, so the function outlasts its own call even if it disposes the popup, which
    // resets `_options`.
    if (const auto closeCallback = _options.closeCallback)
        closeCallback();
    _timer.stop();
    fadeOut(fast ? FAST_FADE_OUT_DURATION : _options.fadeOutDuration);
}

void AlertPopup::onDispose() {
    FadingSprite::onDispose();
    _timer.stop();
    // Releases whatever the callbacks hold, and a later `close` finds none to call.
    _options = {};
}

} // namespace qrn::card_games::client_core
