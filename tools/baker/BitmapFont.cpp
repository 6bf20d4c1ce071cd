/*
 * Renders each character from space to tilde, crops it to its ink plus a margin, packs the crops
 * on one sheet, and writes the sheet with an XML description of where each lies. The glyphs, their
 * boxes and the packed positions share one order, so an index means the same character in all
 * three. Offsets are worked out while drawing, since the crop discards where the ink stood
 * relative to the pen.
 */
#include "baker/BitmapFont.h"

#include "baker/Files.h"
#include "baker/Packing.h"
#include "baker/Scope.h"
#include "baker/Typesetter.h"
#include "platform/graphics/CairoCanvas.h"
#include "platform/graphics/Png.h"
#include "platform/runtime/Numbers.h"

namespace baker {
namespace {

// Transparent pixels kept around each glyph, so that its edge is smoothed when it is scaled.
constexpr int MARGIN = 2;
// Between glyphs, so that they stay apart in the smaller copies of the sheet too.
constexpr int GAP = 4;

struct Glyph {
    char character;
    platform::Picture picture;
    Position offset; // from the pen, at the top of the line
    int advance;
};

Glyph drawGlyph(Typesetter& typesetter, char character, int base) {
    const int size = typesetter.size();
    const int advance = platform::roundToInt(typesetter.widthOf({character}));
    // The pen starts one size in from the left, and the top of the line is one size down, which
    // leaves room for ink that reaches outside the glyph's own cell.
    platform::Picture picture(3 * size, 3 * size);
    const platform::CairoCanvas canvas(picture);
    cairo_move_to(canvas.context(), size, size + base);
    typesetter.appendPath({character}, canvas.context());
    cairo_set_source_rgb(canvas.context(), 1, 1, 1);
    cairo_fill(canvas.context());

    const platform::Rectangle ink = picture.visibleBounds();
    const platform::Rectangle cell{ink.x - MARGIN, ink.y - MARGIN, ink.width + 2 * MARGIN,
                                   ink.height + 2 * MARGIN};
    // Takes off the pen's start again. With a size of 40 and ink from x = 43, the cell begins at
    // 41 and the offset is 1, so the margin is already counted in.
    const Position offset{static_cast<int>(cell.x) - size, static_cast<int>(cell.y) - size};
    // A glyph without ink, such as the space, has no bounds to measure from; its advance alone
    // moves the pen.
    return {character, picture.cropped(cell), ink.width > 0 ? offset : Position{}, advance};
}

using Numbers = std::initializer_list<std::pair<const char*, int>>;

pugi::xml_node appendNumbers(pugi::xml_node parent, const char* name, Numbers attributes) {
    pugi::xml_node node = parent.append_child(name);
    for (const auto& [key, number] : attributes)
        node.append_attribute(key) = number;
    return node;
}

void describeGlyph(const Glyph& glyph, Position at, pugi::xml_node chars) {
    // The character widens to an int, so the id is its code: 65 for "A".
    appendNumbers(chars, "char",
                  {{"id", glyph.character},
                   {"x", at.x},
                   {"y", at.y},
                   {"width", glyph.picture.width()},
                   {"height", glyph.picture.height()},
                   {"xoffset", glyph.offset.x},
                   {"yoffset", glyph.offset.y},
                   {"xadvance", glyph.advance},
                   {"page", 0}});
}

void bake(pugi::xml_node source, const std::string& outputStem) {
    // A missing attribute reads as empty text, which parseNumber refuses; a fraction is cut off.
    const auto number = [&](const char* name) {
        return static_cast<int>(parseNumber(source.attribute(name).value()));
    };
    const std::string face = source.attribute("face").value();
    Typesetter typesetter(source.attribute("font").value(), number("size"));

    std::vector<Glyph> glyphs;
    std::vector<Size> boxes;
    for (char character = ' '; character <= '~'; ++character) {
        const Glyph& glyph = glyphs.emplace_back(drawGlyph(typesetter, character, number("base")));
        // The gap is added on the right and below only, because the glyph is later copied to the
        // top left corner of its box.
        boxes.push_back({glyph.picture.width() + GAP, glyph.picture.height() + GAP});
    }
    const Packing packing = pack(boxes);

    pugi::xml_document description;
    pugi::xml_node font = description.append_child("font");
    // appendNumbers takes integers alone, so a text attribute is put on the node that it returns.
    appendNumbers(font, "info", {{"size", number("size")}}).prepend_attribute("face") = face.c_str();
    appendNumbers(font, "common",
                  {{"lineHeight", number("line-height")},
                   {"base", number("base")},
                   {"scaleW", packing.sheet.width},
                   {"scaleH", packing.sheet.height},
                   {"pages", 1}});
    appendNumbers(font.append_child("pages"), "page", {{"id", 0}}).append_attribute("file") =
        (face + ".png").c_str();

    platform::Picture sheet(packing.sheet.width, packing.sheet.height);
    const pugi::xml_node chars = appendNumbers(font, "chars", {{"count", static_cast<int>(glyphs.size())}});
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        sheet.copy(glyphs[index].picture, packing.positions[index].x, packing.positions[index].y);
        describeGlyph(glyphs[index], packing.positions[index], chars);
    }

    platform::png::save(sheet, outputStem + ".png", platform::png::Compression::SMALL);
    saveXml(description, outputStem + ".xml");
}

} // namespace

void bakeBitmapFont(const std::string& sourcePath, const std::string& outputStem) {
    const pugi::xml_document source = loadXml(sourcePath);
    within(sourcePath, [&] { bake(source.document_element(), outputStem); });
}

} // namespace baker
