/*
 * Shapes styled text with Pango, measures it, and paints it through Cairo. The constructor joins
 * the runs into one valid UTF-8 string, notes where each run ends, and has State::shape build the
 * Pango layout; the measuring, drawing and caret methods then read that layout. Because glyphs are
 * painted here run by run, colour and underline come from the span found by spanAt and not from
 * Pango. Pixels are converted to Pango units and back at the border.
 */
#include "platform/graphics/TextLayout.h"

#include "platform/graphics/CairoCanvas.h"
#include "platform/graphics/FontLibrary.h"
#include "platform/graphics/Picture.h"

#include <pango/pangocairo.h>

#include <algorithm>

namespace platform {
namespace {

// As fractions of the font size.
constexpr double UNDERLINE_OFFSET = 0.1;
constexpr double UNDERLINE_THICKNESS = 0.05;

// Pango counts in 1024ths of a pixel, in an int.
constexpr double MAX_COORDINATE = 1'000'000;

// The clamp keeps the result inside an int: 1,000,000 pixels are 1,024,000,000 units, while an int
// ends at about 2,147,000,000.
int toUnits(double pixels) {
    return pango_units_from_double(std::clamp(pixels, -MAX_COORDINATE, MAX_COORDINATE));
}

Rectangle toPixels(const PangoRectangle& box) {
    return {pango_units_to_double(box.x), pango_units_to_double(box.y), pango_units_to_double(box.width),
            pango_units_to_double(box.height)};
}

// The result can be longer than the input, since a replacement character takes three bytes.
// Offsets therefore count in the repaired text, not in the caller's.
std::string validUtf8(const std::string& text) {
    const std::unique_ptr<char, decltype(&g_free)> valid(
        g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())), g_free);
    return valid.get();
}

void applyFlow(PangoLayout* layout, const TextFlow& flow) {
    // A layout whose width is never set does not wrap, which is what a width of 0 asks for.
    if (flow.width > 0)
        pango_layout_set_width(layout, toUnits(flow.width));
    // With automatic direction Pango would swap left and right alignment for a paragraph in a
    // right-to-left script.
    pango_layout_set_auto_dir(layout, FALSE);
    pango_layout_set_wrap(layout,
                          flow.overflow == TextFlow::Overflow::WRAP ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    if (flow.align != TextAlign::LEFT) {
        pango_layout_set_alignment(layout,
                                   flow.align == TextAlign::CENTER ? PANGO_ALIGN_CENTER : PANGO_ALIGN_RIGHT);
    }
}

} // namespace

// The spans are in text order and there is at least one, which shape and spanAt rely on when they
// call back().
struct TextLayout::State {
    // A run, by the offset at which it ends.
    struct Span {
        // Exclusive, in bytes of the joined text; the span starts where the one before it ends.
        std::size_t end;
        TextStyle style;
        std::string link;
    };

    std::string text;
    std::vector<Span> spans;
    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout{nullptr, g_object_unref};

    void shape(PangoContext* context, const TextFlow& flow);
    const Span& spanAt(int offset) const;
    void drawRun(cairo_t* cairo, PangoLayoutIter* iterator, Point origin, double scale) const;
    std::size_t stepped(std::size_t offset, int direction) const;
};

// Builds the layout anew from text and spans, so it may be called again with another context; the
// earlier layout is released.
void TextLayout::State::shape(PangoContext* context, const TextFlow& flow) {
    const FontLibrary& fonts = FontLibrary::instance();
    PangoAttrList* attributes = pango_attr_list_new();
    // Keeps Pango from adding hyphens that are not in the text where it breaks a word.
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
    std::size_t start = 0;
    guint16 serial = 0;
    for (const Span& span : spans) {
        // The colour is never drawn: it differs from span to span so that no run of glyphs crosses two.
        for (PangoAttribute* attribute : {pango_attr_font_desc_new(fonts.describe(span.style).get()),
                                          pango_attr_foreground_new(serial++, 0, 0)}) {
            attribute->start_index = static_cast<guint>(start);
            attribute->end_index = static_cast<guint>(span.end);
            // The list takes ownership of the attribute, so it is not freed here.
            pango_attr_list_insert(attributes, attribute);
        }
        start = span.end;
    }

    layout.reset(pango_layout_new(context));
    // An empty text has no characters for the attributes to cover, so this font decides the height
    // of its line.
    pango_layout_set_font_description(layout.get(), fonts.describe(spans.back().style).get());
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    pango_layout_set_attributes(layout.get(), attributes);
    // The layout holds its own reference to the list by now.
    pango_attr_list_unref(attributes);
    applyFlow(layout.get(), flow);
}

// Finds the first span that ends after the offset. With ends at 3 and 8, offset 2 is in the first
// span and 3 in the second; 8, the end of the text, falls back to the last. Empty spans are passed
// over.
const TextLayout::State::Span& TextLayout::State::spanAt(int offset) const {
    const auto span = std::ranges::upper_bound(spans, static_cast<std::size_t>(offset), {}, &Span::end);
    return span == spans.end() ? spans.back() : *span;
}

// Glyphs are filled as outlines: Cairo would move each to a whole pixel, which spoils the spacing.
void TextLayout::State::drawRun(cairo_t* cairo, PangoLayoutIter* iterator, Point origin, double scale) const {
    const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iterator);
    // The iterator also stops at the end of each line, where there is no run.
    if (!run)
        return;
    PangoRectangle box;
    pango_layout_iter_get_run_extents(iterator, nullptr, &box);
    // A run lies within one span, so the style at its first byte holds for all of it.
    const TextStyle& style = spanAt(run->item->offset).style;
    const double left = origin.x + toPixels(box).x * scale;
    // Rounded to a whole pixel, so that all runs of a line share one sharp baseline even when the
    // text is scaled.
    const double baseline =
        std::round(origin.y + pango_units_to_double(pango_layout_iter_get_baseline(iterator)) * scale);

    cairo_set_source_rgb(cairo, redOf(style.color) / 255.0, greenOf(style.color) / 255.0,
                         blueOf(style.color) / 255.0);
    cairo_save(cairo);
    // The move comes before the scaling, because left and baseline are already in target pixels.
    cairo_translate(cairo, left, baseline);
    cairo_scale(cairo, scale, scale);
    cairo_move_to(cairo, 0, 0);
    pango_cairo_glyph_string_path(cairo, run->item->analysis.font, run->glyphs);
    cairo_fill(cairo);
    cairo_restore(cairo);

    // The scaling has been undone here, so the sizes are multiplied by hand. At size 12 and scale
    // 1 the line starts ceil(1.2) = 2 pixels below the baseline and is round(0.6) = 1 pixel thick;
    // it is never thinner than that.
    if (style.underline) {
        const double size = style.size * scale;
        cairo_rectangle(cairo, left, baseline + std::ceil(size * UNDERLINE_OFFSET),
                        toPixels(box).width * scale, std::max(1.0, std::round(size * UNDERLINE_THICKNESS)));
        cairo_fill(cairo);
    }
}

// Takes at least one step and goes on until a caret may stand there. For an "e" followed by a
// combining accent, a step forward from 0 skips the place between them and ends at byte 3.
std::size_t TextLayout::State::stepped(std::size_t offset, int direction) const {
    int count = 0;
    // There is one entry more than there are characters, for the position after the last one, so
    // count - 1 is the end of the text.
    const PangoLogAttr* characters = pango_layout_get_log_attrs_readonly(layout.get(), &count);
    long index = g_utf8_pointer_to_offset(text.data(), text.data() + std::min(offset, text.size()));
    do {
        index += direction;
    } while (index > 0 && index < count - 1 && !characters[index].is_cursor_position);
    index = std::clamp<long>(index, 0, count - 1);
    return static_cast<std::size_t>(g_utf8_offset_to_pointer(text.data(), index) - text.data());
}

TextLayout::TextLayout(const std::string& text, const TextStyle& style, const TextFlow& flow)
    : TextLayout(std::vector<TextRun>{{text, style}}, flow) {}

TextLayout::TextLayout(const std::vector<TextRun>& runs, const TextFlow& flow)
    : _state(std::make_unique<State>()) {
    for (const TextRun& run : runs) {
        _state->text += validUtf8(run.text);
        _state->spans.push_back({_state->text.size(), run.style, run.link});
    }
    // Without runs a default span stands in, because shape needs a style.
    if (runs.empty())
        _state->spans.push_back({});
    FontLibrary& fonts = FontLibrary::instance();
    _state->shape(fonts.ownContext(), flow);
    // One missing glyph is enough to shape the whole text again with the other context.
    if (pango_layout_get_unknown_glyphs_count(_state->layout.get()) > 0)
        _state->shape(fonts.contextWithSystemFonts(), flow);
}

// The special members are defined here because unique_ptr can destroy a State only where the type
// is complete. A layout that has been moved from has no State and may only be assigned to or
// destroyed.
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;
TextLayout::~TextLayout() = default;

Rectangle TextLayout::bounds() const {
    PangoRectangle box;
    pango_layout_get_extents(_state->layout.get(), nullptr, &box);
    return toPixels(box);
}

Rectangle TextLayout::inkBounds() const {
    PangoRectangle box;
    pango_layout_get_extents(_state->layout.get(), &box, nullptr);
    // Pango's ink box knows nothing of the underlines that drawRun adds, so the box of the lines
    // is joined to it.
    const bool isUnderlined =
        std::ranges::any_of(_state->spans, [](const auto& span) { return span.style.underline; });
    return isUnderlined ? toPixels(box).united(bounds()) : toPixels(box);
}

double TextLayout::baseline() const {
    return pango_units_to_double(pango_layout_get_baseline(_state->layout.get()));
}

int TextLayout::lineCount() const {
    return pango_layout_get_line_count(_state->layout.get());
}

void TextLayout::draw(Picture& target, Point origin, double scale) const {
    // Written as a negation so that a scale that is not a number is turned away as well.
    if (target.isEmpty() || !(scale > 0))
        return;
    CairoCanvas canvas(target);
    const std::unique_ptr<PangoLayoutIter, decltype(&pango_layout_iter_free)> iterator(
        pango_layout_get_iter(_state->layout.get()), pango_layout_iter_free);
    do {
        int top = 0;
        int bottom = 0;
        pango_layout_iter_get_line_yrange(iterator.get(), &top, &bottom);
        // Accents and tails may reach into the neighbouring lines.
        const double reach = pango_units_to_double(bottom - top) * scale;
        const double y = origin.y + pango_units_to_double(top) * scale;
        // Skips lines that are more than their own height outside the picture. In a picture 100
        // pixels high, a line of 20 is drawn while its top lies between -40 and 120.
        if (y + 2 * reach > 0 && y - reach < target.height())
            _state->drawRun(canvas.context(), iterator.get(), origin, scale);
    } while (pango_layout_iter_next_run(iterator.get()));
}

Rectangle TextLayout::caretAt(std::size_t offset) const {
    PangoRectangle caret;
    // An offset past the end gives the caret at the end.
    pango_layout_get_cursor_pos(_state->layout.get(), static_cast<int>(std::min(offset, _state->text.size())),
                                &caret, nullptr);
    return toPixels(caret);
}

std::size_t TextLayout::offsetAt(Point point) const {
    int offset = 0;
    int trailing = 0;
    pango_layout_xy_to_index(_state->layout.get(), toUnits(point.x), toUnits(point.y), &offset, &trailing);
    const char* text = _state->text.data();
    // `offset` is the start of the character that was hit, and `trailing` counts the characters to
    // step over when the point is in its far half. A hit on the right half of a two-byte letter at
    // offset 4 gives 6.
    return static_cast<std::size_t>(g_utf8_offset_to_pointer(text + offset, trailing) - text);
}

std::size_t TextLayout::previousOffset(std::size_t offset) const {
    return _state->stepped(offset, -1);
}

std::size_t TextLayout::nextOffset(std::size_t offset) const {
    return _state->stepped(offset, 1);
}

std::string TextLayout::linkAt(Point point) const {
    int offset = 0;
    int trailing = 0;
    const bool isOnText = pango_layout_xy_to_index(_state->layout.get(), toUnits(point.x), toUnits(point.y),
                                                   &offset, &trailing);
    // `trailing` is left out on purpose: the right half of a link's last letter still belongs to
    // the link. Points beside the text have none.
    return isOnText ? _state->spanAt(offset).link : "";
}

} // namespace platform
