/*
 * Runs two tweens on one image, a single delayed fade-in and an endless turn. stop() removes both
 * and resets the image, so that the next start() again begins hidden and upright.
 */
#include "card_games/client_core/widgets/Spinner.h"

#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/widgets/ScaledImage.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Tween.h"

namespace qrn::card_games::client_core {

using platform::Tween;

namespace {

constexpr double APPEAR_DELAY = 1;
constexpr double APPEAR_SECONDS = 0.5;
// Ten whole turns in 20 seconds, one every 2 seconds; each repeat therefore begins at the angle
// where the last one ended.
constexpr double SPIN_DEGREES = 3600;
constexpr double SPIN_SECONDS = 20;

} // namespace

Spinner::Spinner(std::shared_ptr<platform::Texture> texture) : _image(add<ScaledImage>(std::move(texture))) {
    _image->centerAt(_image->width() / 2, _image->height() / 2);
    _image->setAlpha(0);
    setTouchable(false);
}

void Spinner::start() {
    // A second start() while it runs adds no further tweens.
    if (std::exchange(_running, true))
        return;
    const auto appear = std::make_shared<Tween>(*_image, APPEAR_SECONDS);
    appear->fadeTo(1).setDelay(APPEAR_DELAY);
    const auto spin = std::make_shared<Tween>(*_image, SPIN_SECONDS);
    spin->rotateTo(platform::degreesToRadians(SPIN_DEGREES)).setRepeatCount(Tween::FOREVER);

    platform::Juggler& juggler = Bootstrap::displayEngine().juggler();
    juggler.add(appear);
    juggler.add(spin);
}

void Spinner::stop() {
    Bootstrap::displayEngine().juggler().removeTweens(*_image);
    _image->setAlpha(0);
    _image->setRotation(0);
    _running = false;
}

void Spinner::onDispose() {
    // This comes first, while the image is still intact, and leaves no tween on the juggler for a
    // disposed image.
    stop();
    Sprite::onDispose();
}

} // namespace qrn::card_games::client_core
