#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The text of a one-line input with its caret and selection, apart from how it is shown. Positions are
// byte offsets into the UTF-8 text, and the selection lies between the anchor and the caret.
class LineEditor {
public:
    const std::string& text() const { return _text; }
    // Whatever its length. The caret goes to the end.
    void setText(std::string_view text);
    // How many characters typing and pasting may bring the text to; 0 for any number.
    void setMaxChars(std::size_t maxChars) { _maxChars = maxChars; }

    std::size_t caret() const { return _caret; }
    std::size_t selectionStart() const;
    std::size_t selectionEnd() const;
    bool hasSelection() const { return _anchor != _caret; }
    std::string selection() const;

    void moveCaret(std::size_t position, bool keepAnchor = false);
    void selectAll();
    // Puts as much of the text as fits in place of the selection, without its control characters.
    void insert(std::string_view text);

private:
    std::string _text;
    std::size_t _maxChars = 0;
    std::size_t _anchor = 0;
    std::size_t _caret = 0;
};

} // namespace platform
