#pragma once

#include "card_games/client_core/util/textureGeneration/SampleBase.h"

#include <map>
#include <memory>
#include <string>

namespace platform {
class VectorMovie;
}

namespace qrn::card_games::client_core {

// The pieces of a deck by name and variant number. A movie's child "suit_0__2" is variant 2 of "suit_0",
// and a piece as large as the child "scale_reference" measures one unit each way.
class SampleCollection {
public:
    using Variants = std::map<int, std::unique_ptr<SampleBase>>;

    // Adds every child of the movie, in place of an earlier piece of the same name and variant.
    void extract(const platform::VectorMovie& root);
    void clear() { _samples.clear(); }

    // Empty when there is no such piece.
    const Variants& samples(const std::string& key) const;
    // Null when there is no such piece or variant.
    const SampleBase* sample(const std::string& key, int variant = 0) const;

private:
    std::map<std::string, Variants> _samples;
};

} // namespace qrn::card_games::client_core
