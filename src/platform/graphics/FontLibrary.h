#pragma once

#include <pango/pango.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TextStyle;

// The registered fonts as Pango sees them; private to text layout. There is one for the whole process.
// Reading the system's font configuration takes longer than the rest of the first frame, so the usual
// context knows only our own fonts.
class FontLibrary {
public:
    using Description = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;

    static FontLibrary& instance();

    void add(const std::string& name, std::string_view bytes);
    Description describe(const TextStyle& style) const;

    PangoContext* ownContext();
    PangoContext* contextWithSystemFonts();

private:
    struct Font {
        std::string name;
        std::string path;
        std::string family;
        int weight;
    };

    const Font* find(std::string_view name) const;
    // Null when no font is registered at all.
    const Font* resolve(std::string_view names) const;

    std::vector<Font> _fonts;
    PangoContext* _ownContext = nullptr;
    PangoContext* _systemContext = nullptr;
};

} // namespace platform
