#pragma once

#include "card_games/client_core/effects/FireworksOptions.h"
#include "platform/codecs/XmlElement.h"
#include "platform/runtime/Timer.h"

#include <memory>

namespace platform {
class Texture;
}

namespace qrn::card_games::client_core {

class Layer;

// Sets off a series of bursts on a layer, one after another. The scene of that layer owns it; the bursts
// belong to the layer and go with it.
class Fireworks {
public:
    Fireworks(Layer& parent, platform::XmlElement config, std::shared_ptr<platform::Texture> texture,
              FireworksOptions options = {});

    // The first burst comes one delay later.
    void start();

    // Bursts that are on the screen go on.
    void stop() { _timer.stop(); }

private:
    void setOffNext();

    Layer& _parent;
    platform::XmlElement _config;
    std::shared_ptr<platform::Texture> _texture;
    FireworksOptions _options;
    platform::Timer _timer;
    std::size_t _nextLocation = 0;
};

} // namespace qrn::card_games::client_core
