/*
 * Wraps a TextField in a control that sizes itself to its text. The field holds the text, while
 * the style is kept here as well for measure(). A change to either ends in refresh(), which
 * measures anew and stretches the field over the box.
 */
#include "platform/controls/Label.h"

#include "platform/controls/Theme.h"
#include "platform/display/TextField.h"
#include "platform/graphics/TextLayout.h"

namespace platform {
namespace {

constexpr double FONT_SIZE = 48;

} // namespace

Label::Label(const std::string& text) : Label(text, Theme::current().textStyle(FONT_SIZE, Theme::IVORY)) {}

Label::Label(const std::string& text, const TextStyle& style) : _field(add<TextField>(0, 0, text)) {
    // The field already exists here, as setStyle() needs it for the format and for measuring.
    setTouchable(false);
    setStyle(style);
}

const std::string& Label::text() const {
    return _field->text();
}

void Label::setText(const std::string& text) {
    _field->setText(text);
    refresh();
}

void Label::setStyle(const TextStyle& style) {
    _style = style;
    _field->setFormat({.fontName = style.font,
                       .fontSize = style.size,
                       .color = style.color,
                       .bold = style.bold,
                       .wordWrap = false,
                       .autoScale = true});
    refresh();
}

Point Label::measure() const {
    // Rounded up to whole pixels, so 120.3 becomes 121 and the field is not narrower than the
    // measured text.
    const Rectangle lines = TextLayout(text(), _style).bounds();
    return {std::ceil(lines.width), std::ceil(lines.height)};
}

void Label::layOut() {
    place(*_field, box());
}

} // namespace platform
