#pragma once

#include "card_games/client_core/util/textureGeneration/SampleCollection.h"

namespace qrn::card_games::client_core {

// The pieces of one deck movie. The deck that is rendered from them owns them.
class DeckAssets {
public:
    void extract(const platform::VectorMovie& root) { _samples.extract(root); }
    void clear() { _samples.clear(); }

    const SampleCollection::Variants& assets(const std::string& category) const {
        return _samples.samples(category);
    }
    const SampleCollection& sampleCollection() const { return _samples; }

private:
    SampleCollection _samples;
};

} // namespace qrn::card_games::client_core
