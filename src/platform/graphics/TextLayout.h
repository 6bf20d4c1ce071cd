#pragma once

#include "platform/graphics/Rectangle.h"
#include "platform/graphics/TextStyle.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Picture;

// A text that has been shaped and broken into lines, ready to be measured and drawn. Its origin is the
// top left corner of the box in which the lines are aligned. Positions in the text are byte offsets.
// Bytes that are not UTF-8 are shown as replacement characters.
class TextLayout {
public:
    TextLayout(const std::string& text, const TextStyle& style, const TextFlow& flow = {});
    explicit TextLayout(const std::vector<TextRun>& runs, const TextFlow& flow = {});
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;
    ~TextLayout();

    // The box around the lines. An empty text is one line high.
    Rectangle bounds() const;
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    // The box around what is actually painted.
    Rectangle inkBounds() const;
    // The distance from the top to the baseline of the first line.
    double baseline() const;
    int lineCount() const;

    // Paints the text over the picture: a point p of the layout lands on origin + p * scale.
    void draw(Picture& target, Point origin = {}, double scale = 1) const;

    // A rectangle without width in front of the character at `offset`.
    Rectangle caretAt(std::size_t offset) const;
    // The caret position nearest to a point.
    std::size_t offsetAt(Point point) const;
    // The caret positions one character before and after; they stop at the ends of the text.
    std::size_t previousOffset(std::size_t offset) const;
    std::size_t nextOffset(std::size_t offset) const;
    // The address of the link under a point, or the empty text.
    std::string linkAt(Point point) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace platform
