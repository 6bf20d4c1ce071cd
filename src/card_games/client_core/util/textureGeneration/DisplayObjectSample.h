#pragma once

#include "card_games/client_core/util/textureGeneration/SampleBase.h"
#include "platform/graphics/VectorMovie.h"

namespace qrn::card_games::client_core {

// A child of a deck movie, with the transform that brings it to sample units.
class DisplayObjectSample : public SampleBase {
public:
    DisplayObjectSample(platform::VectorMovie::Clip sample, const platform::Matrix& normalizer)
        : _sample(std::move(sample)), _normalizer(normalizer) {}

    const platform::VectorClip& sample() const { return *_sample; }
    void writeTo(platform::Picture& picture, RenderStack& renderStack) const override;

private:
    platform::VectorMovie::Clip _sample;
    platform::Matrix _normalizer;
};

} // namespace qrn::card_games::client_core
