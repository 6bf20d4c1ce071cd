/*
 * Keeps the registered fonts and builds the Pango contexts and font descriptions that text is laid
 * out with. Adding a font stores its bytes in a memory file and records the family and weight that
 * Fontconfig finds there; describing a style looks those up again by the registered name. The two
 * contexts are built on first request and dropped whenever a font is added. They belong to the
 * library, so a caller that keeps one beyond the next addition needs a reference of its own.
 */
#include "platform/graphics/FontLibrary.h"

#include "platform/graphics/TextStyle.h"
#include "platform/runtime/Error.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

namespace platform {
namespace {

constexpr double MIN_FONT_SIZE = 1;
constexpr double MAX_FONT_SIZE = 2048;

const FcChar8* fcText(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

// Strips spaces but not tabs; a text of nothing but spaces becomes empty.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Takes over the configuration.
PangoContext* makeContext(FcConfig* configuration) {
    // The FreeType kind of map is the one backed by Fontconfig, which the cast below relies on.
    PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), configuration);
    // The map keeps its own reference to the configuration, and the context keeps one to the map,
    // so ours can be given up.
    FcConfigDestroy(configuration);
    PangoContext* context = pango_font_map_create_context(map);
    g_object_unref(map);

    // Without hinting a text keeps its proportions at every size.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    return context;
}

} // namespace

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

void FontLibrary::add(const std::string& name, std::string_view bytes) {
    if (find(name))
        return;
    // Fontconfig reads only files, so the font becomes a file in memory that stays open for good.
    const int file = memfd_create("font", MFD_CLOEXEC);
    const std::string path = "/proc/self/fd/" + std::to_string(file);
    // A failed or short write skips the query and ends in the same error as an unreadable font.
    const bool isWritten = write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    int faceCount = 0;
    FcPattern* pattern = isWritten ? FcFreeTypeQuery(fcText(path), 0, nullptr, &faceCount) : nullptr;
    if (!pattern) {
        close(file);
        throw Error("The font " + name + " cannot be read.");
    }

    // The family name points into the pattern, so it is copied into the record before the pattern
    // is destroyed. The weight changes from Fontconfig's scale to OpenType's, which Pango shares:
    // a bold 200 becomes 700.
    FcChar8* family = nullptr;
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetString(pattern, FC_FAMILY, 0, &family);
    FcPatternGetInteger(pattern, FC_WEIGHT, 0, &weight);
    _fonts.push_back(
        {name, path, family ? reinterpret_cast<const char*>(family) : name, FcWeightToOpenType(weight)});
    FcPatternDestroy(pattern);

    // Both contexts were built from the shorter list; the next request builds them anew.
    g_clear_object(&_ownContext);
    g_clear_object(&_systemContext);
}

// The result points into `_fonts`, so it holds only until the next font is added.
const FontLibrary::Font* FontLibrary::find(std::string_view name) const {
    const auto font = std::ranges::find(_fonts, name, &Font::name);
    return font == _fonts.end() ? nullptr : &*font;
}

// Tries a comma-separated list from left to right. With "Foo, Bar" it looks up "Foo", cuts four
// characters and looks up "Bar". The last name has no comma after it, hence both limits to the
// length.
const FontLibrary::Font* FontLibrary::resolve(std::string_view names) const {
    while (!names.empty()) {
        const std::size_t end = std::min(names.find(','), names.size());
        if (const Font* font = find(trimmed(names.substr(0, end))))
            return font;
        names.remove_prefix(std::min(end + 1, names.size()));
    }
    return _fonts.empty() ? nullptr : &_fonts.front();
}

FontLibrary::Description FontLibrary::describe(const TextStyle& style) const {
    const Font* font = resolve(style.font);
    // The heavier of the font's own weight and the wanted one: a font of 900 stays at 900, while a
    // regular font in a bold style asks its family for 700.
    const int weight =
        std::max<int>(font ? font->weight : 0, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // Written so that a size that is not a number fails the comparison and becomes the minimum;
    // 5000 becomes 2048.
    const double size = style.size > MIN_FONT_SIZE ? std::min(style.size, MAX_FONT_SIZE) : MIN_FONT_SIZE;

    Description description(pango_font_description_new(), pango_font_description_free);
    pango_font_description_set_family(description.get(), font ? font->family.c_str() : "serif");
    pango_font_description_set_weight(description.get(), static_cast<PangoWeight>(weight));
    // An absolute size is in device units rather than points, counted in 1024ths: 12 becomes
    // 12288.
    pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);
    return description;
}

PangoContext* FontLibrary::ownContext() {
    if (_fonts.empty())
        return contextWithSystemFonts();
    if (!_ownContext) {
        FcConfig* configuration = FcConfigCreate();
        for (const Font& font : _fonts)
            FcConfigAppFontAddFile(configuration, fcText(font.path));
        // Pango loads the system's configuration on its own unless there is a current one.
        FcConfigSetCurrent(configuration);
        _ownContext = makeContext(configuration);
    }
    return _ownContext;
}

PangoContext* FontLibrary::contextWithSystemFonts() {
    if (!_systemContext) {
        FcConfig* configuration = FcInitLoadConfigAndFonts();
        for (const Font& font : _fonts)
            FcConfigAppFontAddFile(configuration, fcText(font.path));
        _systemContext = makeContext(configuration);
    }
    return _systemContext;
}

} // namespace platform
