#pragma once

namespace platform {
class Picture;
}

namespace qrn::card_games::client_core {

class RenderStack;

// A piece of a card that a render script can draw. A sample collection owns it.
class SampleBase {
public:
    virtual ~SampleBase() = default;

    // Draws over the picture under the stack's transform, which leads from sample units to pixels.
    virtual void writeTo(platform::Picture& picture, RenderStack& renderStack) const = 0;
};

} // namespace qrn::card_games::client_core
