#pragma once

#include "card_games/client_core/widgets/FadingSprite.h"

namespace qrn::card_games::client_core {

// A box in the centre of the screen that fades in, for a scene to show with `showPopup`. A subclass adds its
// content from its constructor, and dispatches Event::CLOSE when the scene should take it away.
class Popup : public FadingSprite {
public:
    Popup(double width, double height, std::string_view backgroundTexture,
          double fadeInDuration = DEFAULT_FADE_IN_DURATION,
          double fadeOutDuration = DEFAULT_FADE_OUT_DURATION);

    void close() { fadeOut(_fadeOutDuration); }

protected:
    const double _width;
    const double _height;

private:
    double _fadeOutDuration;
};

} // namespace qrn::card_games::client_core
