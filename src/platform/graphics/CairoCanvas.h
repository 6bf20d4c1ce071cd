#pragma once

#include "platform/graphics/Picture.h"

#include <cairo.h>

#include <memory>

namespace platform {

struct CairoRelease {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using CairoContext = std::unique_ptr<cairo_t, CairoRelease>;
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoRelease>;

// A Cairo context that draws straight into a picture, which must outlive it.
// It is for the platform's own painting: no header that the application uses includes it.
class CairoCanvas {
public:
    explicit CairoCanvas(Picture& picture);

    cairo_t* context() const { return _context.get(); }
    // What is drawn from now on passes through this transform first.
    void transform(const Matrix& matrix);

    // A surface that shares the picture's pixels, to draw from.
    static CairoSurface sourceOf(const Picture& picture);

private:
    CairoSurface _surface;
    CairoContext _context;
};

} // namespace platform
