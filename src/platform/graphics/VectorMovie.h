#pragma once

#include "platform/graphics/VectorClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An SVG file taken as a set of named drawings: every visible child of the root that has an id is a clip.
// A clip's `transform` attribute is its place in the movie, and it may refer to anything else in the file,
// but to nothing outside. Clips are shared, so one stays usable after its movie has gone.
class VectorMovie {
public:
    using Clip = std::shared_ptr<const VectorClip>;

    // Both throw an Error when the file cannot be read or is not a well-formed SVG document.
    static std::shared_ptr<VectorMovie> load(const std::string& path);
    static std::shared_ptr<VectorMovie> parse(std::string_view svg);

    explicit VectorMovie(std::vector<Clip> children) : _children(std::move(children)) {}

    // In the order of the file.
    const std::vector<Clip>& children() const { return _children; }
    // None when no child has the name.
    Clip childByName(std::string_view name) const;

private:
    std::vector<Clip> _children;
};

} // namespace platform
