/*
 * Turns the children of a vector movie into drawable pieces, filed by name and then by variant.
 * Extraction splits each child's name and works out the scale that brings the child to sample
 * units. Lookups answer a miss with an empty map or null, so callers decide whether a missing
 * piece matters.
 */
#include "card_games/client_core/util/textureGeneration/SampleCollection.h"

#include "card_games/client_core/util/textureGeneration/DisplayObjectSample.h"
#include "platform/runtime/Trace.h"

#include <algorithm>
#include <charconv>

namespace qrn::card_games::client_core {

using platform::Matrix;
using platform::VectorClip;

namespace {

constexpr std::string_view SCALE_REFERENCE = "scale_reference";
constexpr std::string_view VARIANT_SEPARATOR = "__";

// With a reference, pieces keep their relative sizes: at scale 1, beside a reference 200 wide, a
// child 100 wide becomes 0.5. Without one, each is fitted to a unit square: 100 by 50 gives
// min(0.01, 0.02) = 0.01, so it measures 1 by 0.5.
Matrix normalizerOf(const VectorClip& child, const VectorClip* reference) {
    if (reference)
        return Matrix::scaling(child.scaleX() / reference->width(), child.scaleY() / reference->height());
    const double scale = std::min(child.scaleX() / child.width(), child.scaleY() / child.height());
    return Matrix::scaling(scale, scale);
}

int variantOf(std::string_view name) {
    const std::size_t separator = name.find(VARIANT_SEPARATOR);
    if (separator == std::string_view::npos)
        return 0;
    name.remove_prefix(separator + VARIANT_SEPARATOR.size());
    const char* end = name.data() + name.size();
    int variant = 0;
    // The suffix counts only if it is a number to its very end: "suit_0__2" gives 2 but
    // "suit_0__2b" gives 0. A number too large for an int leaves 0 as well.
    return std::from_chars(name.data(), end, variant).ptr == end ? variant : 0;
}

} // namespace

void SampleCollection::extract(const platform::VectorMovie& root) {
    const auto reference = root.childByName(SCALE_REFERENCE);
    if (!reference)
        platform::trace("No scale reference clip found. All assets will be scaled to an equal size.");
    for (const auto& child : root.children()) {
        const std::string& name = child->name();
        // Without a separator `find` returns npos, and `substr` then keeps the whole name.
        _samples[name.substr(0, name.find(VARIANT_SEPARATOR))][variantOf(name)] =
            std::make_unique<DisplayObjectSample>(child, normalizerOf(*child, reference.get()));
    }
}

const SampleCollection::Variants& SampleCollection::samples(const std::string& key) const {
    // One empty map serves every miss, so a reference can be returned without adding an entry for
    // the key.
    static const Variants none;
    const auto found = _samples.find(key);
    return found == _samples.end() ? none : found->second;
}

const SampleBase* SampleCollection::sample(const std::string& key, int variant) const {
    const Variants& variants = samples(key);
    const auto found = variants.find(variant);
    return found == variants.end() ? nullptr : found->second.get();
}

} // namespace qrn::card_games::client_core
