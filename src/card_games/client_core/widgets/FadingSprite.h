#pragma once

#include "platform/display/Sprite.h"

namespace platform {
class Tween;
}

namespace qrn::card_games::client_core {

// What popups and alerts have in common: they fade in on the shared clock, and are disposed once they have
// faded out.
class FadingSprite : public platform::Sprite {
public:
    static constexpr double DEFAULT_FADE_IN_DURATION = 0.1;
    static constexpr double DEFAULT_FADE_OUT_DURATION = 2;

protected:
    void onDispose() override;

    void fadeIn(double seconds, std::function<void()> onComplete = {});

    // Ends the fade-in, whose callback is then never called. Only the first fade-out counts.
    void fadeOut(double seconds);

private:
    void startFade(std::shared_ptr<platform::Tween> fade);

    std::shared_ptr<platform::Tween> _fadeTween;
    bool _fadingOut = false;
};

} // namespace qrn::card_games::client_core
