#pragma once

#include <string>
#include <vector>

namespace baker {

// Draws the part "portrait" for every <avatar> of a recipe list, in each expression, and writes KEY.png,
// KEY_angry.png, KEY_happy.png and KEY_bored.png. Throws when a key is used twice or two pictures are the
// same.
void bakeAvatars(const std::string& recipesPath, const std::string& palettePath,
                 const std::vector<std::string>& partPaths, const std::string& outputDirectory);

} // namespace baker
