#pragma once

#include <string>
#include <string_view>

// The TrueType fonts that the application carries. Text is only ever set in these: a name that is not
// registered stands for the font that was registered first, and the system's fonts are loaded only
// when a text needs a glyph that ours lack.
namespace platform::fonts {

// Makes the font file `bytes` available under `name`; a name that is taken keeps its font. Bold text
// uses the heavier font of the same family when one is registered. Throws when the file is damaged.
void registerFont(const std::string& name, std::string_view bytes);

} // namespace platform::fonts
