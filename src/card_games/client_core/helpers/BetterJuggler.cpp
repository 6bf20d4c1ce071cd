/*
 * Puts off the registration of an animation with a zero-delay timer, and refuses to build tweens
 * itself.
 */
#include "card_games/client_core/helpers/BetterJuggler.h"

#include "card_games/client_core/helpers/Timers.h"
#include "platform/runtime/Error.h"

namespace qrn::card_games::client_core {

void BetterJuggler::add(std::shared_ptr<platform::Animatable> animation) {
    // The timer owns the animation but holds the juggler weakly: if the juggler is gone by then,
    // the animation is dropped without being registered.
    Timers::delayOnce(
        0,
        [weakSelf = weak_from_this(), animation = std::move(animation)] {
            if (const auto self = weakSelf.lock())
                self->Juggler::add(animation);
        });
}

std::shared_ptr<platform::Tween> BetterJuggler::tween(platform::DisplayObject&, double, const Properties&) {
    throw platform::Error("tween() is unsupported on Bet");
}

} // namespace qrn::card_games::client_core
