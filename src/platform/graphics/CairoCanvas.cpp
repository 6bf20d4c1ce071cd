/*
 * Wraps a picture's own pixel memory in a Cairo surface, so that what is drawn lands in the
 * picture with no copy back.
 */
#include "platform/graphics/CairoCanvas.h"

namespace platform {

// The context is created from the surface, so `_surface` must stay declared before `_context`.
CairoCanvas::CairoCanvas(Picture& picture)
    : _surface(sourceOf(picture)), _context(cairo_create(_surface.get())) {}

void CairoCanvas::transform(const Matrix& matrix) {
    const cairo_matrix_t converted{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_transform(context(), &converted);
}

CairoSurface CairoCanvas::sourceOf(const Picture& picture) {
    // Cairo has no read-only surfaces.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(picture.pixels().data()));
    // In bytes: a row of 100 pixels takes 400.
    const int stride = picture.width() * static_cast<int>(sizeof(Pixel));
    return CairoSurface(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, picture.width(),
                                                            picture.height(), stride));
}

} // namespace platform
