/*
 * Lays out text in a bitmap font once, at construction, and draws the placed glyphs on each
 * render(). create() turns away text with characters that the font lacks, because the layout looks
 * glyphs up without checking for null. The constructor cuts the text with lineLength(), measures
 * each line with widthOf() to align it, and has placeLine() record its glyphs.
 */
#include "platform/display/text/BitmapTextBlock.h"

#include "platform/codecs/Encoding.h"
#include "platform/display/TextField.h"
#include "platform/display/render/Painter.h"

#include <algorithm>
#include <limits>

namespace platform {

std::unique_ptr<TextBlock> BitmapTextBlock::create(const std::shared_ptr<BitmapFont>& font,
                                                   const std::string& text, const TextFieldFormat& format,
                                                   double width) {
    const std::u32string characters = encoding::toCodePoints(text);
    // A line break is never looked up, since lines end before it. A space is, so the font needs a
    // glyph for it.
    const auto isKnown = [&font](char32_t character) { return character == U'\n' || font->glyph(character); };
    if (!std::ranges::all_of(characters, isKnown))
        return nullptr;
    return std::make_unique<BitmapTextBlock>(font, characters, format, width);
}

BitmapTextBlock::BitmapTextBlock(std::shared_ptr<BitmapFont> font, std::u32string_view text,
                                 const TextFieldFormat& format, double width)
    : _font(std::move(font)), _scale(format.fontSize / _font->size()) {
    const double maxWidth = format.wordWrap ? width : std::numeric_limits<double>::infinity();
    double widest = 0;
    double y = 0;
    // With <=, empty text still makes one line, and a line break at the very end adds an empty
    // one.
    for (std::size_t start = 0; start <= text.size();) {
        const std::u32string_view line = text.substr(start, lineLength(text.substr(start), maxWidth));
        const double lineWidth = widthOf(line);
        placeLine(line, {(width - lineWidth) * fractionOf(format.hAlign), y});
        widest = std::max(widest, lineWidth);
        y += _font->lineHeight() * _scale;
        // Steps over the space or line break that ended the line.
        start += line.size() + 1;
    }
    // With a width of 200, a widest line of 120 and a fraction of 0.5, the box starts at x = 40.
    _bounds = {(width - widest) * fractionOf(format.hAlign), 0, widest, y};
}

double BitmapTextBlock::advanceAt(std::u32string_view line, std::size_t index) const {
    // The last character of a line has no neighbour to be kerned with.
    const double kerning = index + 1 < line.size() ? _font->kerning(line[index], line[index + 1]) : 0;
    return (_font->glyph(line[index])->advance + kerning) * _scale;
}

double BitmapTextBlock::widthOf(std::u32string_view line) const {
    double width = 0;
    for (std::size_t i = 0; i < line.size(); ++i)
        width += advanceAt(line, i);
    return width;
}

// Up to the line break, or to the last space before which the words still fit.
std::size_t BitmapTextBlock::lineLength(std::u32string_view text, double maxWidth) const {
    const std::u32string_view paragraph = text.substr(0, text.find(U'\n'));
    const auto wordEnd = [paragraph](std::size_t from) {
        return std::min(paragraph.find(U' ', from), paragraph.size());
    };
    // The first word is taken whatever its width, as words are not cut.
    std::size_t length = wordEnd(0);
    // At 10 for each character and a limit of 55, "aa bb cc" grows from length 2 to 5, which is 50
    // wide, and stops there because all 8 would take 80.
    while (length < paragraph.size() && widthOf(paragraph.substr(0, wordEnd(length + 1))) <= maxWidth)
        length = wordEnd(length + 1);
    return length;
}

void BitmapTextBlock::placeLine(std::u32string_view line, Point pen) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const BitmapFont::Glyph& glyph = *_font->glyph(line[i]);
        const Point corner = pen + glyph.offset * _scale;
        const Rectangle area{corner.x, corner.y, glyph.region.width * _scale, glyph.region.height * _scale};
        _glyphs.push_back({glyph.region, area});
        _inkBounds = _inkBounds.united(area);
        // The same advance that widthOf() adds up, so the line ends where its alignment assumed.
        pen.x += advanceAt(line, i);
    }
}

void BitmapTextBlock::render(Painter& painter, std::uint32_t color) {
    for (const PlacedGlyph& glyph : _glyphs)
        painter.drawTexturePart(_font->texture(), glyph.region, glyph.area, color, Painter::Edges::PLAIN);
}

} // namespace platform
