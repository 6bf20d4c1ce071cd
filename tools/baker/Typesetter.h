#pragma once

#include "baker/Owned.h"

#include <pango/pangocairo.h>

#include <string>

namespace baker {

// Sets short texts in one font, unhinted, since the glyphs are drawn at many sizes.
class Typesetter {
public:
    // `font` is a Pango description without a size, such as "Neuton Bold".
    Typesetter(const char* font, int size);

    int size() const { return _size; }
    double widthOf(const std::string& text);

    // Adds the outlines to the context's path, with the baseline starting at its current point.
    void appendPath(const std::string& text, cairo_t* context);

    // The outlines as SVG path data, with the middle of the baseline at the origin.
    std::string outline(const std::string& text);

private:
    int _size;
    Owned<PangoLayout, g_object_unref> _layout;
};

} // namespace baker
