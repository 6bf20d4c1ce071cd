#pragma once

#include "platform/graphics/Matrix.h"

#include <string_view>

namespace platform {

// Reads an SVG transform list such as "translate(10 20) scale(2)". Throws an Error when it is malformed.
Matrix parseSvgTransform(std::string_view text);

} // namespace platform
