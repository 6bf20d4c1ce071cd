#pragma once

#include "platform/controls/Scroller.h"
#include "platform/graphics/TextStyle.h"

#include <map>

namespace platform {

class Drawing;
class TextLayout;

// A long text that wraps to the control's width and scrolls, plain or in the HTML of Html.h. A tap on a
// link opens it. Damaged HTML is shown as it stands, and a text far longer than anyone reads is cut.
// Until it is given a height, the control is as high as its text.
class ScrollText : public Scroller {
public:
    ScrollText();

    const std::string& text() const { return _text; }
    // A new text is shown from its top.
    void setText(std::string text);
    void setIsHtml(bool isHtml);
    // The text as it reads, without tags.
    std::string plainText() const;

    void setStyle(const TextStyle& style);
    void setAlign(TextAlign align);
    // The space between the control's edge and the text, above and below. At the sides there is also room
    // for the scroll bar.
    void setPadding(double padding);
    // A thin line around the control.
    void setBorderColor(std::uint32_t color);

    // The address of the link at a point of the control, or the empty text.
    std::string linkAt(Point point) const;

private:
    Point measure() const override;
    void layOut() override;
    void scrolled() override;
    void tapped(Point point) override;
    void text_touch(TouchEvent& event);

    void reflow();
    std::vector<TextRun> runs() const;
    const TextLayout& layout() const;
    Point textOrigin() const;
    std::shared_ptr<Drawing> makeStrip(int index) const;

    std::string _text;
    bool _isHtml = false;
    TextStyle _style;
    TextAlign _align = TextAlign::LEFT;
    double _padding;
    std::shared_ptr<DisplayObject> _border;
    mutable std::shared_ptr<const TextLayout> _layout;
    mutable double _layoutWidth = 0;
    // Only the strips of the text that are in view exist, by their number from the top.
    std::map<int, std::shared_ptr<Drawing>> _strips;
};

} // namespace platform
