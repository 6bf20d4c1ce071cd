/*
 * Builds tables of glyphs and kernings from a font's parsed description and its texture, then
 * answers lookups from them. The constructor does the reading and checking, and throws when a
 * required section is absent, a measure is unusable or a glyph lies outside the texture. Lookups
 * report a gap by their result: null for a glyph, 0 for a kerning.
 */
#include "platform/display/BitmapFont.h"

#include "platform/codecs/XmlElement.h"
#include "platform/runtime/Error.h"

namespace platform {

namespace {

constexpr double LAST_CHARACTER = 0x10FFFF;

const XmlElement& section(const XmlElement& description, const std::string& name) {
    const XmlElement* found = description.child(name);
    if (found == nullptr)
        throw Error("The bitmap font's description has no <" + name + ">.");
    return *found;
}

char32_t characterOf(const XmlElement& element, std::string_view key) {
    // A missing code reads as -1 and fails the same check as a bad one. The check must precede the
    // cast, because converting a double that is out of range is undefined.
    const double code = element.number(key, -1);
    if (code < 0 || code > LAST_CHARACTER)
        throw Error("The bitmap font's description names a character that does not exist.");
    return static_cast<char32_t>(code);
}

} // namespace

BitmapFont::BitmapFont(std::shared_ptr<Texture> texture, const XmlElement& description)
    : _texture(requireTexture(std::move(texture))),
      _name(section(description, "info").attribute("face")),
      _size(std::abs(section(description, "info").number("size"))),
      _lineHeight(section(description, "common").number("lineHeight")) {
    if (_name.empty() || _size <= 0 || _lineHeight <= 0)
        throw Error("A bitmap font needs a face, a size and a line height.");
    for (const XmlElement* each : section(description, "chars").childrenNamed("char")) {
        const Rectangle region{each->number("x"), each->number("y"), each->number("width"),
                               each->number("height")};
        if (!_texture->holds(region))
            throw Error("A glyph of the bitmap font " + _name + " lies outside its picture.");
        // If a character is listed twice, the later entry replaces the earlier.
        _glyphs[characterOf(*each, "id")] = {
            region, {each->number("xoffset"), each->number("yoffset")}, each->number("xadvance")};
    }
    // Kernings are optional, unlike the sections read above.
    if (const XmlElement* kernings = description.child("kernings"))
        for (const XmlElement* each : kernings->childrenNamed("kerning"))
            _kernings[{characterOf(*each, "first"), characterOf(*each, "second")}] = each->number("amount");
}

// The result points into the font's own table, so it must not outlive the font.
const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = _glyphs.find(character);
    return found == _glyphs.end() ? nullptr : &found->second;
}

// The order of the pair counts: a kerning for A before V says nothing about V before A.
double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = _kernings.find({first, second});
    return found == _kernings.end() ? 0 : found->second;
}

} // namespace platform
