/*
 * Measures text and turns it into outlines with Pango and Cairo. One layout, set up by the
 * constructor, serves all calls, and each call replaces its text, so nothing carries over from one
 * text to the next.
 */
#include "baker/Typesetter.h"

#include "platform/graphics/CairoCanvas.h"

#include <fmt/core.h>

namespace baker {

Typesetter::Typesetter(const char* font, int size) : _size(size) {
    const Owned<PangoContext, g_object_unref> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    // Hinting would fit the shapes and widths to the pixels of this one size, and they would be
    // wrong when scaled.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);

    const Owned<PangoFontDescription, pango_font_description_free> description(
        pango_font_description_from_string(font));
    // An absolute size is in device units and does not depend on a resolution as points do. Pango
    // counts in 1/1024 of a unit, so 32 becomes 32768.
    pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);
    _layout.reset(pango_layout_new(context.get()));
    pango_layout_set_font_description(_layout.get(), description.get());
}

double Typesetter::widthOf(const std::string& text) {
    int width = 0;
    pango_layout_set_text(_layout.get(), text.c_str(), -1);
    pango_layout_get_size(_layout.get(), &width, nullptr);
    return pango_units_to_double(width);
}

void Typesetter::appendPath(const std::string& text, cairo_t* context) {
    pango_layout_set_text(_layout.get(), text.c_str(), -1);
    // Takes the first line alone; text after a line break adds nothing.
    pango_cairo_layout_line_path(context, pango_layout_get_line_readonly(_layout.get(), 0));
}

std::string Typesetter::outline(const std::string& text) {
    // Cairo needs a target to hold a path, but nothing is painted on it.
    platform::Picture unused(1, 1);
    const platform::CairoCanvas canvas(unused);
    cairo_move_to(canvas.context(), -widthOf(text) / 2, 0);
    appendPath(text, canvas.context());
    const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(canvas.context()));

    // In the order of cairo_path_data_type_t.
    constexpr std::string_view COMMANDS = "MLCZ";
    std::string data;
    // An element is a header followed by its points, and its length includes the header. A curve
    // has length 4 and writes "C" with three points; a closing element has length 1 and writes
    // just "Z".
    for (int step = 0; step < path->num_data; step += path->data[step].header.length) {
        data += COMMANDS[path->data[step].header.type];
        for (int index = 1; index < path->data[step].header.length; ++index) {
            const auto& point = path->data[step + index].point;
            data += fmt::format("{:.2f} {:.2f} ", point.x, point.y);
        }
    }
    return data;
}

} // namespace baker
