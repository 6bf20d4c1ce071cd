/*
 * Runs at most one fade tween at a time on the shared juggler. Both fades build a tween and hand
 * it to startFade, which replaces the one before; _fadingOut mutes what is left of a fade-in.
 */
#include "card_games/client_core/widgets/FadingSprite.h"

#include "card_games/client_core/managers/JuggleManager.h"
#include "platform/display/Tween.h"

namespace qrn::card_games::client_core {

using platform::Tween;

void FadingSprite::onDispose() {
    Sprite::onDispose();
    // The tween's callbacks hold a bare this, so it leaves the juggler together with the sprite.
    JuggleManager::juggler().remove(std::exchange(_fadeTween, nullptr));
}

void FadingSprite::fadeIn(double seconds, std::function<void()> onComplete) {
    // A fade that is not registered yet cannot be taken off the clock, so it has to stand back by itself.
    setAlpha(0);
    auto fade = std::make_shared<Tween>(*this, seconds);
    fade->animate(
        0, 1,
        [this](double alpha) {
            if (!_fadingOut)
                setAlpha(alpha);
        });
    fade->onComplete([this, onComplete = std::move(onComplete)] {
        if (!_fadingOut && onComplete)
            onComplete();
    });
    startFade(std::move(fade));
}

void FadingSprite::fadeOut(double seconds) {
    // The first call sets the flag and goes on; a repeated call finds it set and leaves the
    // running fade alone.
    if (std::exchange(_fadingOut, true) || isDisposed())
        return;
    auto fade = std::make_shared<Tween>(*this, seconds, platform::Easing::EASE_IN);
    fade->fadeTo(0).onComplete([this] { removeFromParent(true); });
    startFade(std::move(fade));
}

void FadingSprite::startFade(std::shared_ptr<Tween> fade) {
    JuggleManager::juggler().remove(std::exchange(_fadeTween, std::move(fade)));
    JuggleManager::juggler().add(_fadeTween);
}

} // namespace qrn::card_games::client_core
