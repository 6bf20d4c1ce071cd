/*
 * Lays out text only when it is needed and keeps the resulting block until the layout changes.
 * Setters that affect the layout go through changeLayout(), which drops the block, and block()
 * makes a new one when the text is next measured or drawn. Colour is handed over at drawing time,
 * so a new colour keeps the block.
 */
#include "platform/display/TextField.h"

#include "platform/display/render/Painter.h"
#include "platform/display/text/BitmapTextBlock.h"
#include "platform/display/text/TrueTypeTextBlock.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double SMALLEST_FITTED_SIZE = 4;

// The map is made on first use, so it does not depend on the order in which static objects are
// initialised.
std::map<std::string, std::shared_ptr<BitmapFont>>& bitmapFonts() {
    static std::map<std::string, std::shared_ptr<BitmapFont>> fonts;
    return fonts;
}

} // namespace

void TextField::registerBitmapFont(std::shared_ptr<BitmapFont> font) {
    const std::string name = font->name();
    // Replaces a font of the same name. Fields already laid out keep their block until it is next
    // dropped.
    bitmapFonts()[name] = std::move(font);
}

void TextField::unregisterBitmapFonts() {
    bitmapFonts().clear();
}

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize,
                     std::uint32_t color, bool bold)
    : TextField(width, height, std::move(text),
                TextFieldFormat{
                    .fontName = std::move(fontName), .fontSize = fontSize, .color = color, .bold = bold}) {}

TextField::TextField(double width, double height, std::string text, TextFieldFormat format)
    : _box{0, 0, width, height}, _text(std::move(text)), _format(std::move(format)) {}

// Defined here because the unique pointer needs the complete TextBlock type to delete it, and the
// header only declares that type.
TextField::~TextField() = default;

void TextField::onDispose() {
    _block.reset();
    DisplayObject::onDispose();
}

template <class T>
void TextField::changeLayout(T& field, const T& value) {
    if (change(field, value))
        _block.reset();
}

void TextField::setText(const std::string& text) {
    changeLayout(_text, text);
}

void TextField::setFormat(const TextFieldFormat& format) {
    changeLayout(_format, format);
}

void TextField::setColor(std::uint32_t color) {
    change(_format.color, color);
}

void TextField::setBold(bool bold) {
    changeLayout(_format.bold, bold);
}

void TextField::setHAlign(HAlign align) {
    changeLayout(_format.hAlign, align);
}

void TextField::setWordWrap(bool wordWrap) {
    changeLayout(_format.wordWrap, wordWrap);
}

void TextField::setAutoScale(bool autoScale) {
    changeLayout(_format.autoScale, autoScale);
}

void TextField::setWidth(double width) {
    changeLayout(_box.width, width);
}

void TextField::setHeight(double height) {
    // The height affects the block only through auto-scaling; textTop() reads it afresh on each
    // call.
    changeLayout(_box.height, height);
}

Rectangle TextField::textBounds() const {
    return block().bounds().translated(0, textTop());
}

Rectangle TextField::drawnBoundsUnder(const Matrix& matrix) const {
    const Rectangle ink = matrix.transformBounds(block().inkBounds().translated(0, textTop()));
    // The text is moved by up to half a pixel to stand on whole ones.
    return ink.isEmpty() ? ink : ink.inflated(1, 1);
}

void TextField::render(Painter& painter) {
    // Returns before block() is called, so drawing an empty field causes no layout.
    if (_text.empty())
        return;
    const Painter::Scope scope(painter);
    painter.transformBy(Matrix::translation(0, textTop()));
    block().render(painter, _format.color);
}

double TextField::textTop() const {
    // Shares out the spare height: a box of 34 with text 24 high and a fraction of 0.5 puts the
    // top at 5. Taller text gives a negative top and reaches out above the box.
    return (_box.height - block().bounds().height) * fractionOf(_format.vAlign);
}

// Fills the mutable cache from const methods. The reference holds only until the block is dropped,
// so callers should not keep it.
TextBlock& TextField::block() const {
    if (!_block)
        _block = _format.autoScale ? layOutToFit() : layOut(_format.fontSize);
    return *_block;
}

std::unique_ptr<TextBlock> TextField::layOut(double fontSize) const {
    TextFieldFormat format = _format;
    format.fontSize = fontSize;
    // An unregistered name, or a null block from create(), falls through to TrueType with the same
    // format.
    if (const auto found = bitmapFonts().find(format.fontName); found != bitmapFonts().end()) {
        if (auto block = BitmapTextBlock::create(found->second, _text, format, _box.width))
            return block;
    }
    return std::make_unique<TrueTypeTextBlock>(_text, format, _box.width);
}

// Bisects for the largest size that fits, to within a pixel.
std::unique_ptr<TextBlock> TextField::layOutToFit() const {
    const auto fits = [this](const TextBlock& block) {
        return block.bounds().width <= _box.width && block.bounds().height <= _box.height;
    };
    // The full size is tried first, so text that already fits is never enlarged.
    if (auto block = layOut(_format.fontSize); fits(*block))
        return block;
    double tooLarge = _format.fontSize;
    // The lower bound is taken without a test, so text too big even at size 4 is laid out at 4 and
    // overflows. A font size below 4 becomes the bound itself and the loop does not run.
    double fitting = std::min(SMALLEST_FITTED_SIZE, tooLarge);
    // If 12 is too large and 7.5 would just fit, the sizes tried are 8, 6 and 7, and the text is
    // set at 7.
    while (tooLarge - fitting > 1) {
        const double size = (fitting + tooLarge) / 2;
        (fits(*layOut(size)) ? fitting : tooLarge) = size;
    }
    return layOut(fitting);
}

} // namespace platform
