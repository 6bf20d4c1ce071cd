#include "platform/graphics/VectorClip.h"

#include "platform/graphics/CairoCanvas.h"
#include "platform/runtime/Error.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>

namespace platform {

namespace {

// Paths stay paths in a recording, but masks and filters become pixels: this many along the longer side.
constexpr double RECORDING_SIDE = 1024;
// Room around the measured drawing for what a filter spreads, as a share of the longer side.
constexpr double MARGIN = 0.1;
// Cairo replays upright paths with the scale rounded to 1/256, which moves and resizes a small drawing by
// whole pixels. A slant too slight to see makes it keep the exact scale.
constexpr Matrix UNSEEN_SLANT{.c = 1e-9};

// A parsed SVG document.
class Document {
public:
    Document(std::string_view rootAttributes, std::string_view markup) {
        const std::string text = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" {}>{}</svg>)",
            rootAttributes, markup);
        GError* error = nullptr;
        _handle.reset(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
        check(error);
    }

    Rectangle inkBounds() const {
        const RsvgRectangle viewport{0, 0, 1, 1};
        RsvgRectangle ink{};
        GError* error = nullptr;
        rsvg_handle_get_geometry_for_layer(_handle.get(), nullptr, &viewport, &ink, nullptr, &error);
        check(error);
        return {ink.x, ink.y, ink.width, ink.height};
    }

    CairoSurface record(double width, double height) const {
        const cairo_rectangle_t extents{0, 0, std::ceil(width), std::ceil(height)};
        CairoSurface surface(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents));
        const CairoContext context(cairo_create(surface.get()));
        const RsvgRectangle viewport{0, 0, width, height};
        GError* error = nullptr;
        rsvg_handle_render_document(_handle.get(), context.get(), &viewport, &error);
        check(error);
        return surface;
    }

private:
    static void check(GError* error) {
        if (error) {
            const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
            throw Error(std::string("SVG error: ") + error->message);
        }
    }

    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> _handle{nullptr, g_object_unref};
};

} // namespace

struct VectorClip::Recording {
    explicit Recording(const std::string& markup) : bounds(Document("", markup).inkBounds()) {
        if (bounds.isEmpty())
            return;
        const double margin = MARGIN * std::max(bounds.width, bounds.height);
        const Rectangle view = bounds.inflated(margin, margin);
        const double unit = std::max(view.width, view.height) / RECORDING_SIDE;
        const auto viewBox = fmt::format(R"(viewBox="{} {} {} {}")", view.x, view.y, view.width, view.height);
        surface = Document(viewBox, markup).record(view.width / unit, view.height / unit);
        toClip = Matrix::scaling(unit, unit).then(Matrix::translation(view.x, view.y));
    }

    Rectangle bounds;
    CairoSurface surface; // none for a clip that shows nothing
    Matrix toClip;
};

VectorClip::VectorClip(std::string name, const Matrix& transform, std::string markup)
    : _name(std::move(name)), _transform(transform), _markup(std::move(markup)) {}

VectorClip::~VectorClip() = default;

double VectorClip::scaleX() const {
    return std::hypot(_transform.a, _transform.b);
}

double VectorClip::scaleY() const {
    return std::hypot(_transform.c, _transform.d);
}

Rectangle VectorClip::bounds() const {
    return recording().bounds;
}

void VectorClip::draw(Picture& picture, const Matrix& transform) const {
    const Recording& drawing = recording();
    const Matrix toPixels = UNSEEN_SLANT.then(drawing.toClip).then(transform);
    if (!drawing.surface || picture.isEmpty() || !toPixels.isInvertible())
        return;
    CairoCanvas canvas(picture);
    canvas.transform(toPixels);
    cairo_set_source_surface(canvas.context(), drawing.surface.get(), 0, 0);
    cairo_paint(canvas.context());
}

const VectorClip::Recording& VectorClip::recording() const {
    if (!_recording)
        _recording = std::make_unique<Recording>(_markup);
    return *_recording;
}

} // namespace platform
