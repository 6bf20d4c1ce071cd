#pragma once

#include <functional>

namespace platform {

class Picture;

// A large picture can be handed over in strips of its whole width, from top to bottom, so that it never has
// to be in memory at once. Every strip but the last has an even height.
using StripSink = std::function<void(const Picture& strip)>;
using StripSource = std::function<void(const StripSink&)>;

} // namespace platform
