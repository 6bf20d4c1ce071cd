#pragma once

#include "platform/display/Juggler.h"

namespace qrn::card_games::client_core {

// The animation clock that scenes and widgets share, owned by the JuggleManager. An animation is registered
// one timer tick after it was added, so what a new scene starts survives the purge of the same transition.
// Until then it cannot be removed and does not count as running.
class BetterJuggler : public platform::Juggler, public std::enable_shared_from_this<BetterJuggler> {
public:
    void add(std::shared_ptr<platform::Animatable> animation) override;

    // Not supported: build the tween and add it.
    std::shared_ptr<platform::Tween> tween(platform::DisplayObject& target, double seconds,
                                           const Properties& properties) override;

    bool isAnimating() const { return !isEmpty(); }
    void removeAll() { purge(); }
};

} // namespace qrn::card_games::client_core
