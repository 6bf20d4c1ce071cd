#pragma once

#include "platform/display/BitmapFont.h"
#include "platform/display/text/TextBlock.h"

#include <string_view>
#include <vector>

namespace platform {

struct TextFieldFormat;

// Text in a bitmap font: one quad for each glyph, batched with whatever else uses the font.
class BitmapTextBlock final : public TextBlock {
public:
    // Null when the font lacks one of the characters.
    static std::unique_ptr<TextBlock> create(const std::shared_ptr<BitmapFont>& font, const std::string& text,
                                             const TextFieldFormat& format, double width);

    BitmapTextBlock(std::shared_ptr<BitmapFont> font, std::u32string_view text, const TextFieldFormat& format,
                    double width);

    Rectangle bounds() const override { return _bounds; }
    Rectangle inkBounds() const override { return _inkBounds; }
    void render(Painter& painter, std::uint32_t color) override;

private:
    struct PlacedGlyph {
        Rectangle region;
        Rectangle area;
    };

    double advanceAt(std::u32string_view line, std::size_t index) const;
    double widthOf(std::u32string_view line) const;
    std::size_t lineLength(std::u32string_view text, double maxWidth) const;
    void placeLine(std::u32string_view line, Point pen);

    std::shared_ptr<BitmapFont> _font;
    double _scale;
    std::vector<PlacedGlyph> _glyphs;
    Rectangle _bounds;
    Rectangle _inkBounds;
};

} // namespace platform
