#pragma once

#include "platform/display/Sprite.h"

namespace platform {
class Texture;
}

namespace qrn::card_games::client_core {

// A busy indicator that shows itself only when the wait has lasted a second. It runs on the display engine's
// own clock, so it never counts as an animation of the scene. Its origin is its top-left corner.
class Spinner : public platform::Sprite {
public:
    explicit Spinner(std::shared_ptr<platform::Texture> texture);

    void start();
    void stop();
    bool running() const { return _running; }

protected:
    void onDispose() override;

private:
    std::shared_ptr<platform::DisplayObject> _image;
    bool _running = false;
};

} // namespace qrn::card_games::client_core
