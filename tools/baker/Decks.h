#pragma once

#include <string>

namespace baker {

// Copies a deck movie with every <text> turned into the outlines of its letters, centred on x = 0 and
// standing on y = 0, so that the game draws it without a font. Throws when a piece does not draw.
void bakeDeckMovie(const std::string& sourcePath, const std::string& outputPath);

// Writes an atlas with the preview of every deck style: a fan of its real faces, made from the baked movies.
void bakeDeckPreviews(const std::string& movieDirectory, const std::string& outputStem);

} // namespace baker
