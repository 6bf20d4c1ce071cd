#pragma once

#include <string>

namespace baker {

constexpr int SAMPLE_RATE = 44100;

// Synthesises a <sound> recipe (see assets/README.md) and writes it as a 16-bit mono WAV file.
void bakeSound(const std::string& recipePath, const std::string& instrumentsPath,
               const std::string& outputPath);

} // namespace baker
