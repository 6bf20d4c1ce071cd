#pragma once

#include "platform/display/Sprite.h"

namespace qrn::card_games::client_core {

// A stack of layers that the seats of a table share, so that all their texts lie above all their pictures
// and are drawn in one batch.
class PlayerLayers : public platform::Sprite {
public:
    static constexpr int DEFAULT_LAYERS_COUNT = 4;

    explicit PlayerLayers(int layersCount = DEFAULT_LAYERS_COUNT) {
        while (numChildren() < layersCount)
            _layers.push_back(add<platform::Sprite>());
    }

    // Bottom first.
    const std::vector<std::shared_ptr<platform::Sprite>>& layers() const { return _layers; }

private:
    std::vector<std::shared_ptr<platform::Sprite>> _layers;
};

} // namespace qrn::card_games::client_core
