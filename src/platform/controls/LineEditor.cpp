/*
 * Holds one line of UTF-8 text with a caret and an anchor, both byte offsets; the selection lies
 * between them, in either order. New text passes through printable() before it is stored, and the
 * caret then goes behind it.
 */
#include "platform/controls/LineEditor.h"

#include "platform/codecs/Encoding.h"

#include <algorithm>

namespace platform {
namespace {

using encoding::beginsUtf8Character;

std::string printable(std::string_view text) {
    std::string clean = encoding::toValidUtf8(text);
    // Line breaks and tabs go too, which keeps the text on one line. The byte is unsigned so that
    // those of multibyte characters do not compare as negative.
    std::erase_if(clean, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
    return clean;
}

} // namespace

void LineEditor::setText(std::string_view text) {
    _text = printable(text);
    moveCaret(_text.size());
}

std::size_t LineEditor::selectionStart() const {
    return std::min(_anchor, _caret);
}

std::size_t LineEditor::selectionEnd() const {
    return std::max(_anchor, _caret);
}

std::string LineEditor::selection() const {
    return _text.substr(selectionStart(), selectionEnd() - selectionStart());
}

void LineEditor::moveCaret(std::size_t position, bool keepAnchor) {
    // A position past the end means the end. Keeping the anchor extends the selection; otherwise
    // it collapses.
    _caret = std::min(position, _text.size());
    if (!keepAnchor)
        _anchor = _caret;
}

void LineEditor::selectAll() {
    _anchor = 0;
    _caret = _text.size();
}

void LineEditor::insert(std::string_view text) {
    const std::size_t start = selectionStart();
    // The selection goes before the characters are counted, so replaced text makes room for new
    // text.
    _text.erase(start, selectionEnd() - start);

    std::string addition = printable(text);
    if (_maxChars > 0) {
        auto count = static_cast<std::size_t>(std::ranges::count_if(_text, beginsUtf8Character));
        // Stops at the first byte of the first character over the limit, so no character is split.
        // With a limit of 5 and 3 characters present, `abcd` is cut to `ab`.
        const auto isOneTooMany = [&](char byte) { return beginsUtf8Character(byte) && ++count > _maxChars; };
        addition.erase(std::ranges::find_if(addition, isOneTooMany), addition.end());
    }
    _text.insert(start, addition);
    moveCaret(start + addition.size());
}

} // namespace platform
