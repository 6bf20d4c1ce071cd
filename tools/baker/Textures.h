#pragma once

#include <string>
#include <vector>

namespace baker {

// Draws every <texture> of an <atlas> source and writes `outputStem`.png and `outputStem`.xml.
void bakeAtlas(const std::string& sourcePath, const std::vector<std::string>& partPaths,
               const std::string& outputStem);

// Draws a source that is one <picture> and writes it as a PNG file.
void bakePicture(const std::string& sourcePath, const std::vector<std::string>& partPaths,
                 const std::string& outputPath);

} // namespace baker
