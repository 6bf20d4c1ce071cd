#pragma once

#include "platform/graphics/Picture.h"

#include <string>
#include <vector>

namespace baker {

// Collects named pictures and saves them as one texture atlas. Each frame is surrounded by copies
// of its edge pixels, so that smoothing never picks up a neighbour and tiles meet without a seam.
class AtlasSheet {
public:
    // `scale` is the number of pixels to a nominal unit.
    explicit AtlasSheet(double scale = 1) : _scale(scale) {}

    // Throws when the name is taken or the picture is empty.
    void add(const std::string& name, platform::Picture picture);

    // Writes `stem`.png and `stem`.xml. Throws when the pictures do not fit on one sheet.
    void save(const std::string& stem) const;

private:
    struct Frame {
        std::string name;
        platform::Picture picture;
    };

    double _scale;
    std::vector<Frame> _frames;
};

// All atlases share one namespace: throws, naming both files, when two descriptions use one name.
void checkTextureNames(const std::vector<std::string>& descriptionPaths);

} // namespace baker
