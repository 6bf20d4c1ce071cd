#pragma once

#include "platform/display/Texture.h"

#include <map>
#include <string>

namespace platform {

struct XmlElement;

// A font whose glyphs lie on one texture, described in the AngelCode BMFont XML format. Glyphs should be
// white, since the text's colour is multiplied into them. Text fields find it once it is registered.
class BitmapFont {
public:
    // Measures are in pixels of the font's picture.
    struct Glyph {
        Rectangle region;
        Point offset;
        double advance = 0;
    };

    // Throws an Error when the description is damaged or a glyph reaches outside the texture.
    BitmapFont(std::shared_ptr<Texture> texture, const XmlElement& description);

    const std::string& name() const { return _name; }
    double size() const { return _size; }
    double lineHeight() const { return _lineHeight; }
    const Texture& texture() const { return *_texture; }

    // Null when the font lacks the character.
    const Glyph* glyph(char32_t character) const;
    double kerning(char32_t first, char32_t second) const;

private:
    std::shared_ptr<Texture> _texture;
    std::string _name;
    double _size = 0;
    double _lineHeight = 0;
    std::map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, double> _kernings;
};

} // namespace platform
