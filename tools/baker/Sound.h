#pragma once

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace baker {

constexpr int SAMPLE_RATE = 44100;

// Plays a <sound> recipe whose parts are already expanded, leaving <tone> and <noise> layers (see
// assets/README.md). The samples lie within -1..1, and begin and end in silence.
std::vector<double> synthesise(pugi::xml_node recipe);

// Writes the sound of a recipe file as a 16-bit mono WAV file.
void bakeSound(const std::string& recipePath, const std::string& instrumentsPath,
               const std::string& outputPath);

} // namespace baker
