/*
 * Turns a plain or HTML text into one cached TextLayout and shows it through drawings of a fixed
 * height, made only for the part in view. Changes to the text, style, alignment or padding drop
 * the cached layout, and it is built again when next needed or when the given width differs.
 * Laying out discards the strips and calls setView, which leads to scrolled and so to new strips;
 * later scrolling adds and removes them at the ends. Links under taps and hovering touches are
 * looked up in the same layout.
 */
#include "platform/controls/ScrollText.h"

#include "platform/codecs/Encoding.h"
#include "platform/controls/Drawing.h"
#include "platform/controls/Html.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/Theme.h"
#include "platform/display/Shell.h"
#include "platform/display/TouchEvent.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/TextLayout.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Trace.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// In design pixels.
constexpr double FONT_SIZE = 56;
constexpr double PADDING = 28;
constexpr double BORDER = 2;

constexpr double STRIP_HEIGHT = 256;
// Texts may come from a server. These bound the time that one takes to lay out, and its height.
constexpr std::size_t MAX_BYTES = 65536;
constexpr int MAX_LINE_BREAKS = 4000;
// Wrapping a paragraph takes time in proportion to the square of its length.
constexpr std::size_t MAX_PARAGRAPH_BYTES = 3000;

// Cuts the runs to the limits and splits overlong paragraphs. The counters carry over from run to
// run, so a paragraph in several styles counts as one. The break leaves only the inner loop, but
// its condition then holds for the later runs too: the exchange has emptied them, and they are
// erased at the end.
std::vector<TextRun> shortened(std::vector<TextRun> runs) {
    std::size_t bytes = 0;
    std::size_t paragraphBytes = 0;
    int lineBreaks = 0;
    for (TextRun& run : runs) {
        for (const char byte : std::exchange(run.text, {})) {
            if (++bytes > MAX_BYTES || lineBreaks > MAX_LINE_BREAKS)
                break;
            // A break is added only before the first byte of a character, so a paragraph may pass
            // the limit by a few bytes rather than have a character split. Added breaks do not
            // count towards the limit on line breaks.
            if (++paragraphBytes > MAX_PARAGRAPH_BYTES && encoding::beginsUtf8Character(byte)) {
                run.text += '\n';
                paragraphBytes = 0;
            }
            run.text += byte;
            if (byte == '\n' || byte == '\r') {
                ++lineBreaks;
                paragraphBytes = 0;
            }
        }
    }
    std::erase_if(runs, [](const TextRun& run) { return run.text.empty(); });
    return runs;
}

} // namespace

ScrollText::ScrollText()
    : _style(Theme::current().textStyle(FONT_SIZE, Theme::IVORY)), _padding(Theme::scaled(PADDING)) {
    _subscriptions += addEventListener(TouchEvent::TOUCH, this, &ScrollText::text_touch);
}

void ScrollText::setText(std::string text) {
    _text = std::move(text);
    reflow();
    scrollToPosition(0);
}

void ScrollText::setIsHtml(bool isHtml) {
    _isHtml = isHtml;
    reflow();
}

void ScrollText::setStyle(const TextStyle& style) {
    _style = style;
    reflow();
}

void ScrollText::setAlign(TextAlign align) {
    _align = align;
    reflow();
}

void ScrollText::setPadding(double padding) {
    _padding = padding;
    reflow();
}

void ScrollText::setBorderColor(std::uint32_t color) {
    const double width = std::max(1.0, std::round(Theme::scaled(BORDER)));
    // The whole picture is filled and its inside cleared again, which leaves the frame. The
    // captures are copies, as the drawing outlives this call.
    std::shared_ptr<DisplayObject> border = std::make_shared<Drawing>([=](Picture& picture) {
        picture.fill(premultiplied(0xFF000000 | color));
        picture.fill(picture.bounds().inflated(-width, -width), 0);
    });
    replacePart(_border, std::move(border));
}

std::string ScrollText::plainText() const {
    std::string plain;
    for (const TextRun& run : runs())
        plain += run.text;
    return plain;
}

std::vector<TextRun> ScrollText::runs() const {
    if (_isHtml) {
        // An error is traced and then falls through to the plain return below, so the tags are
        // shown as text.
        try {
            return shortened(html::parse(_text, _style));
        } catch (const Error& error) {
            trace("[controls] {}", error.what());
        }
    }
    return shortened({{_text, _style}});
}

Point ScrollText::textOrigin() const {
    // The side margin is at least the scroll bar's thickness. It applies on both sides, so the
    // text stays clear of the bar and evenly inset.
    return {std::round(std::max(_padding, ScrollBar::thickness())), std::round(_padding)};
}

const TextLayout& ScrollText::layout() const {
    // Here 0 stands for no given width, so a control narrower than its margins uses 1 instead.
    // With margins of 44, a control 600 wide wraps its text at 512.
    const double width = givenWidth() ? std::max(1.0, *givenWidth() - 2 * textOrigin().x) : 0;
    if (!_layout || width != _layoutWidth) {
        _layout = std::make_shared<TextLayout>(runs(), TextFlow{.width = width, .align = _align});
        _layoutWidth = width;
    }
    return *_layout;
}

void ScrollText::reflow() {
    _layout.reset();
    refresh();
}

Point ScrollText::measure() const {
    return Point{layout().width(), std::ceil(layout().height())} + textOrigin() * 2;
}

void ScrollText::layOut() {
    if (_border)
        place(*_border, box());
    // The old strips hold the former layout and width, and scrolled makes only those that are
    // missing. They must therefore be gone before setView, which calls scrolled.
    content().removeChildren(true);
    _strips.clear();
    setView(box(), measure().y);
}

void ScrollText::scrolled() {
    const double top = verticalScrollPosition();
    const int first = static_cast<int>(top / STRIP_HEIGHT);
    // The content is drawn at a rounded position, so the extra pixel covers what rounding brings
    // into view. With a top of 300 and a view of 600, the strips are 1 to 3: 300 / 256 and 901 /
    // 256, rounded down.
    const int last = static_cast<int>((top + view().height + 1) / STRIP_HEIGHT);
    std::erase_if(_strips, [&](const auto& entry) {
        const bool isOutOfView = entry.first < first || entry.first > last;
        if (isOutOfView)
            entry.second->dispose();
        return isOutOfView;
    });
    for (int index = first; index <= last; ++index)
        if (!_strips.contains(index))
            content().addChild(_strips[index] = makeStrip(index));
}

std::shared_ptr<Drawing> ScrollText::makeStrip(int index) const {
    // Each strip draws the text moved up by the strip's own offset, 512 for strip 2, so that its
    // slice lands in its picture. The lambda shares the layout, which thus survives a reflow.
    // `_layout` is read directly and must already be built; layOut ensures this by calling measure
    // before the view is set.
    const Point origin = textOrigin() - Point{0, index * STRIP_HEIGHT};
    auto strip = std::make_shared<Drawing>(
        [text = _layout, origin](Picture& picture) { text->draw(picture, origin); });
    place(*strip, {0, index * STRIP_HEIGHT, box().width, STRIP_HEIGHT});
    return strip;
}

std::string ScrollText::linkAt(Point point) const {
    // The content's position is negative once scrolled, so subtracting it adds the distance: at a
    // scroll position of 300, a point at 50 is 350 down the content, and the text's origin is then
    // taken off.
    return box().contains(point) ? layout().linkAt(point - content().position() - textOrigin()) : "";
}

void ScrollText::tapped(Point point) {
    // The point arrives in the content's coordinates, while linkAt expects the control's and tests
    // it against the box.
    if (const std::string address = linkAt(point + content().position()); !address.empty())
        Shell::current().openLink(address);
}

void ScrollText::text_touch(TouchEvent& event) {
    if (const Touch* touch = event.touchOn(*this, TouchPhase::HOVER))
        setCursor(linkAt(touch->locationIn(*this)).empty() ? CursorShape::INHERIT : CursorShape::BUTTON);
}

} // namespace platform
