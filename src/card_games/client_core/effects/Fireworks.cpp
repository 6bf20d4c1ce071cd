/*
 * Runs a timer with one tick for each location. A tick adds a new burst to the layer, places it
 * and starts it.
 */
#include "card_games/client_core/effects/Fireworks.h"

#include "card_games/client_core/effects/Firework.h"
#include "card_games/client_core/layers/Layer.h"
#include "card_games/client_core/managers/DeviceManager.h"

namespace qrn::card_games::client_core {

Fireworks::Fireworks(Layer& parent, platform::XmlElement config, std::shared_ptr<platform::Texture> texture,
                     FireworksOptions options)
    : _parent(parent),
      _config(std::move(config)),
      _texture(std::move(texture)),
      _options(std::move(options)) {}

void Fireworks::start() {
    _nextLocation = 0;
    // The number of ticks equals the number of locations, so one run takes each location once. An
    // empty list starts no timer.
    if (!_options.locations.empty())
        _timer.start(_options.delay, static_cast<int>(_options.locations.size()),
                     _parent.weakly([this] { setOffNext(); }));
}

void Fireworks::setOffNext() {
    const platform::Point percent = _options.locations[_nextLocation++];
    const auto burst = _parent.add<Firework>(_config, _texture, _options);
    // On a screen 1000 wide and 600 high, {40, 20} becomes the point (400, 120).
    burst->setPosition(DeviceManager::fullScreenWidth() * percent.x / 100,
                       DeviceManager::fullScreenHeight() * percent.y / 100);
    burst->start();
}

} // namespace qrn::card_games::client_core
