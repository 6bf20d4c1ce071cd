#pragma once

#include <string>

namespace baker {

// Draws the printable ASCII characters of a <bitmap-font> source in white, and writes `outputStem`.png with
// its BMFont description `outputStem`.xml. It lists no kerning, since the Neuton fonts have none.
void bakeBitmapFont(const std::string& sourcePath, const std::string& outputStem);

} // namespace baker
