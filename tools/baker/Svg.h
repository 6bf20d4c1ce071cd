#pragma once

#include "platform/graphics/Picture.h"

#include <string>
#include <string_view>

namespace baker {

// Makes the fonts of a directory the only ones there are, so that the machine's own fonts and font
// settings cannot change what is baked. Call it before anything draws text.
void useOnlyFontsIn(const std::string& directory);

// Draws an SVG document over a whole picture of the given size. Throws when it does not parse.
platform::Picture renderSvg(std::string_view svg, int width, int height);

} // namespace baker
