#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

class BitmapFont;
class TextBlock;

// How a text field sets its text.
struct TextFieldFormat {
    // A registered bitmap font, or TrueType families separated by commas, of which the first that is
    // available is used. Text with a character that a bitmap font lacks is set in TrueType.
    std::string fontName = "Verdana";
    double fontSize = 12;
    std::uint32_t color = 0x000000;
    bool bold = false;
    HAlign hAlign = HAlign::CENTER;
    VAlign vAlign = VAlign::CENTER;
    bool wordWrap = true;
    // Shrinks the font until the text fits the box.
    bool autoScale = false;

    bool operator==(const TextFieldFormat&) const = default;
};

// Plain UTF-8 text in a box, centred both ways unless told otherwise. The box is the field's bounds, and
// setting the width or height resizes it; text that does not fit reaches beyond it. TrueType text is
// rasterised at the size it has on the screen, so it stays crisp under any scale.
class TextField : public DisplayObject {
public:
    // Makes the font available under its own name, for as long as the display engine lives.
    static void registerBitmapFont(std::shared_ptr<BitmapFont> font);
    static void unregisterBitmapFonts();

    TextField(double width, double height, std::string text, std::string fontName = "Verdana",
              double fontSize = 12, std::uint32_t color = 0x000000, bool bold = false);
    TextField(double width, double height, std::string text, TextFieldFormat format);
    ~TextField() override;

    const std::string& text() const { return _text; }
    void setText(const std::string& text);

    const TextFieldFormat& format() const { return _format; }
    void setFormat(const TextFieldFormat& format);

    const std::string& fontName() const { return _format.fontName; }
    double fontSize() const { return _format.fontSize; }
    std::uint32_t color() const { return _format.color; }
    bool bold() const { return _format.bold; }
    void setColor(std::uint32_t color);
    void setBold(bool bold);
    void setHAlign(HAlign align);
    void setWordWrap(bool wordWrap);
    void setAutoScale(bool autoScale);

    void setWidth(double width) override;
    void setHeight(double height) override;
    // What the lines of text take up, in the field's own coordinates.
    Rectangle textBounds() const;

    Rectangle boundsUnder(const Matrix& matrix) const override { return matrix.transformBounds(_box); }

protected:
    void onDispose() override;
    void render(Painter& painter) override;
    Rectangle drawnBoundsUnder(const Matrix& matrix) const override;

private:
    template <class T>
    void changeLayout(T& field, const T& value);
    double textTop() const;
    TextBlock& block() const;
    std::unique_ptr<TextBlock> layOut(double fontSize) const;
    std::unique_ptr<TextBlock> layOutToFit() const;

    Rectangle _box;
    std::string _text;
    TextFieldFormat _format;
    mutable std::unique_ptr<TextBlock> _block;
};

} // namespace platform
