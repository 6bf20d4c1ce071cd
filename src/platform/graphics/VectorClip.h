#pragma once

#include "platform/graphics/Picture.h"

#include <memory>
#include <string>

namespace platform {

// One named child of a vector movie. Its drawing is parsed the first time it is measured or drawn and
// replayed from then on; both throw an Error when the drawing is damaged.
class VectorClip {
public:
    // The markup stands alone: SVG elements together with every definition that they refer to.
    VectorClip(std::string name, const Matrix& transform, std::string markup);
    ~VectorClip();

    const std::string& name() const { return _name; }

    // Its place and scale in the movie.
    const Matrix& transform() const { return _transform; }
    double scaleX() const;
    double scaleY() const;

    // In its own coordinates, strokes included.
    Rectangle bounds() const;
    // Its size in the movie.
    double width() const { return _transform.transformBounds(bounds()).width; }
    double height() const { return _transform.transformBounds(bounds()).height; }

    // Draws over the picture. The transform leads from the clip's own coordinates to pixels: its place in
    // the movie plays no part.
    void draw(Picture& picture, const Matrix& transform) const;

private:
    struct Recording;
    const Recording& recording() const;

    std::string _name;
    Matrix _transform;
    std::string _markup;
    mutable std::unique_ptr<Recording> _recording;
};

} // namespace platform
