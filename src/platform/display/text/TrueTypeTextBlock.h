#pragma once

#include "platform/display/Texture.h"
#include "platform/display/text/TextBlock.h"
#include "platform/graphics/TextLayout.h"

namespace platform {

struct TextFieldFormat;

// Text in a TrueType font: a white texture just large enough for the ink, rasterised when it is first
// seen and again whenever its scale on the screen changes.
class TrueTypeTextBlock final : public TextBlock {
public:
    TrueTypeTextBlock(const std::string& text, const TextFieldFormat& format, double width);

    Rectangle bounds() const override { return _layout.bounds().translated(_offsetX, 0); }
    Rectangle inkBounds() const override { return _layout.inkBounds().translated(_offsetX, 0); }
    void render(Painter& painter, std::uint32_t color) override;

private:
    void rasterize(double scale);

    TextLayout _layout;
    double _offsetX;
    std::shared_ptr<Texture> _texture;
    Rectangle _textureArea;
};

} // namespace platform
