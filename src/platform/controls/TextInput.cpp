/*
 * Edits one line of text through a line editor and draws the result. Touches, typed text and
 * keystrokes change the editor and then go through edited(), which refreshes the picture, restarts
 * the blinking and announces a new text. Focus starts with a text input session at the shell, and
 * its state is reset in textInputEnded(). In layOut(), showText() has to run before showCaret(),
 * because the caret and the highlight are placed by the layout and the origin that showText()
 * sets.
 */
#include "platform/controls/TextInput.h"

#include "platform/controls/Drawing.h"
#include "platform/controls/Skin.h"
#include "platform/controls/Theme.h"
#include "platform/controls/ThemeSkins.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/graphics/TextLayout.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// In design pixels.
constexpr Point SIZE{640, 110};
constexpr double FONT_SIZE = 60;
constexpr double MARGIN = 20;
constexpr double CARET_WIDTH = 4;

constexpr double PROMPT_ALPHA = 0.55;
constexpr double HIGHLIGHT_ALPHA = 0.3;
constexpr double BLINK_MS = 530;
// Every blink costs a frame, so the caret comes to rest, shown, when the player does.
constexpr int BLINK_COUNT = 16;

} // namespace

TextInput::TextInput()
    : _style(Theme::current().textStyle(FONT_SIZE, Theme::INK)),
      _line(add<Sprite>()),
      _highlight(_line->add<Quad>(1, 1, Theme::CRIMSON)),
      _caret(_line->add<Quad>(1, 1)) {
    _line->setTouchable(false);
    _highlight->setAlpha(HIGHLIGHT_ALPHA);
    setCursor(CursorShape::TEXT);
    _subscriptions += addEventListener(TouchEvent::TOUCH, this, &TextInput::input_touch);
    // An input that leaves the stage gives the keyboard up; setFocus() in turn does nothing
    // without a stage.
    _subscriptions += addEventListener(Event::REMOVED_FROM_STAGE, [this] { clearFocus(); });
    setBackground(skins::inputField());
}

void TextInput::setText(const std::string& text) {
    _editor.setText(text);
    edited();
}

void TextInput::setPrompt(std::string prompt) {
    _prompt = std::move(prompt);
    refresh();
}

void TextInput::setStyle(const TextStyle& style) {
    _style = style;
    refresh();
}

void TextInput::setAlign(TextAlign align) {
    _align = align;
    refresh();
}

void TextInput::setBackground(std::shared_ptr<DisplayObject> background) {
    replacePart(_background, std::move(background));
}

void TextInput::setFocus() {
    if (_hasFocus || !stage())
        return;
    // The pointer shares ownership of the whole control but points at its TextReceiver base. The
    // control must therefore already be held by a shared_ptr.
    Shell::current().beginTextInput(std::shared_ptr<TextReceiver>(shared_from_this(), this));
    _hasFocus = true;
    _stageTouches = stage()->addEventListener(TouchEvent::TOUCH, this, &TextInput::stage_touch);
    edited();
}

// This only asks the shell to end the session. The flag, the stage listener and the blinking are
// reset in textInputEnded().
void TextInput::clearFocus() {
    if (_hasFocus)
        Shell::current().endTextInput();
}

void TextInput::textInputEnded() {
    _hasFocus = false;
    _stageTouches = {};
    _blink.stop();
    refresh();
}

void TextInput::onDispose() {
    clearFocus();
    Control::onDispose();
}

void TextInput::input_touch(TouchEvent& event) {
    const Touch* touch = event.touchOn(*this);
    if (touch && (touch->phase == TouchPhase::BEGAN || touch->phase == TouchPhase::MOVED)) {
        setFocus();
        // The touch's x is made relative to the text's left end, which lies outside the control
        // when a long text is scrolled. The baseline stands in for y, so the height of the touch
        // does not matter. A move stretches the selection, while a new touch just sets the caret.
        _editor.moveCaret(_layout->offsetAt({touch->locationIn(*this).x - _origin.x, _layout->baseline()}),
                          touch->phase == TouchPhase::MOVED);
        edited();
    }
}

void TextInput::stage_touch(TouchEvent& event) {
    if (event.touchOn(*stage(), TouchPhase::BEGAN) && !event.touchOn(*this))
        clearFocus();
}

void TextInput::textTyped(const std::string& text) {
    _editor.insert(text);
    edited();
}

bool TextInput::keyPressed(const Keystroke& keystroke) {
    // Both keys give the keyboard up, but only Enter is announced, after clearFocus().
    if (keystroke.code == key::ENTER || keystroke.code == key::BACK) {
        clearFocus();
        if (keystroke.code == key::ENTER)
            dispatchEvent(Event(ENTER));
        return true;
    }
    // A key held with Control that is no shortcut still reaches applyKey(), so Control and Left
    // move the caret as Left does.
    const bool isUsed = (keystroke.control && applyShortcut(keystroke.code)) || applyKey(keystroke);
    if (isUsed)
        edited();
    return isUsed;
}

bool TextInput::applyShortcut(std::uint32_t letter) {
    if (letter == 'A') {
        _editor.selectAll();
    } else if (letter == 'V') {
        _editor.insert(Shell::current().clipboardText());
    } else if ((letter == 'C' || letter == 'X') && _editor.hasSelection()) {
        Shell::current().setClipboardText(_editor.selection());
        // A cut is a copy that then inserts over the selection, which removes it.
        if (letter == 'X')
            _editor.insert("");
    } else {
        return false;
    }
    return true;
}

bool TextInput::applyKey(const Keystroke& keystroke) {
    // Offsets count bytes of the string, with text().size() as its end, so the neighbouring
    // positions are asked of the layout and not taken as one less and one more.
    const std::size_t before = _layout->previousOffset(_editor.caret());
    const std::size_t after = _layout->nextOffset(_editor.caret());
    // An arrow without Shift drops the selection and goes to its end on that side. With 2 to 5
    // selected, Left goes to 2 and Right to 5, not a step beyond.
    const bool leavesSelection = _editor.hasSelection() && !keystroke.shift;
    switch (keystroke.code) {
    case key::LEFT:
        _editor.moveCaret(leavesSelection ? _editor.selectionStart() : before, keystroke.shift);
        break;
    case key::RIGHT:
        _editor.moveCaret(leavesSelection ? _editor.selectionEnd() : after, keystroke.shift);
        break;
    case key::HOME:
        _editor.moveCaret(0, keystroke.shift);
        break;
    case key::END:
        _editor.moveCaret(text().size(), keystroke.shift);
        break;
    case key::BACKSPACE:
        eraseTowards(before);
        break;
    case key::DELETE:
        eraseTowards(after);
        break;
    default:
        return false;
    }
    return true;
}

// Without a selection, one is first stretched from the caret to the position, and the insertion
// then replaces it. With a selection the position is ignored and just the selection goes.
void TextInput::eraseTowards(std::size_t position) {
    if (!_editor.hasSelection())
        _editor.moveCaret(position, true);
    _editor.insert("");
}

void TextInput::edited() {
    refresh();
    // Each edit starts the count afresh. An even number of flips beginning at alpha 1 ends at 1
    // again; 16 flips of 530 ms last about 8.5 seconds.
    if (_hasFocus)
        _blink.start(BLINK_MS, BLINK_COUNT, [this] { _caret->setAlpha(1 - _caret->alpha()); });
    // The new text is recorded before the event goes out, and the old one is compared with it.
    // Moving the caret or setting the same text therefore dispatches nothing.
    if (std::exchange(_announcedText, text()) != text())
        dispatchEvent(Event(Event::CHANGE));
}

Point TextInput::measure() const {
    return SIZE * Theme::scaled(1);
}

Rectangle TextInput::lineArea() const {
    return box().inflated(-Theme::scaled(MARGIN), 0);
}

void TextInput::layOut() {
    if (_background)
        place(*_background, box());
    // The clip reaches a caret's width beyond the line on both sides, so that a caret at the right
    // end of a full line still shows.
    _line->setClipRect(lineArea().inflated(Theme::scaled(CARET_WIDTH), 0));
    showText();
    showCaret();
}

void TextInput::showText() {
    const bool isPrompting = text().empty() && !_hasFocus;
    _layout = std::make_shared<TextLayout>(isPrompting ? _prompt : text(), _style);

    const Rectangle line = lineArea();
    const double slack = line.width - _layout->width();
    if (slack >= 0) {
        _origin.x = line.x + (_align == TextAlign::LEFT     ? 0
                              : _align == TextAlign::CENTER ? slack / 2
                                                            : slack);
    } else {
        // A text wider than the line scrolls just far enough to show the caret. Take a line from
        // 20 to 620, a text 1000 wide and an origin of 20: a caret at 700 moves the origin to 620
        // - 700 = -80. The clamp, here from -380 to 20, leaves no gap at either end of the text.
        // Without focus the caret counts as 0, which brings the beginning back.
        const double caret = _hasFocus ? _layout->caretAt(_editor.caret()).x : 0;
        _origin.x = std::max(line.left() - caret, std::min(_origin.x, line.right() - caret));
        _origin.x = std::clamp(_origin.x, line.x + slack, line.x);
    }
    _origin.y = (line.height - _layout->height()) / 2;

    // The drawing keeps the layout and origin it was made with, so it is replaced each time and
    // not updated.
    if (_glyphs)
        _glyphs->dispose();
    _glyphs = _line->add<Drawing>(
        [text = _layout, origin = _origin](Picture& picture) { text->draw(picture, origin); });
    _glyphs->setAlpha(isPrompting ? PROMPT_ALPHA : 1);
    place(*_glyphs, box());
}

void TextInput::showCaret() {
    const auto xOf = [this](std::size_t offset) {
        return std::round(_origin.x + _layout->caretAt(offset).x);
    };
    const double left = xOf(_editor.selectionStart());
    // A caret of 4 design pixels is 2 wide on a stage 768 high. At 150 it would round to 0, so it
    // is held at 1.
    const double width = std::max(1.0, std::round(Theme::scaled(CARET_WIDTH)));
    place(*_highlight, {left, _origin.y, xOf(_editor.selectionEnd()) - left, _layout->height()});
    place(*_caret, {xOf(_editor.caret()), _origin.y, width, _layout->height()});
    // With focus, either the highlight or the caret shows; without it, neither does.
    _highlight->setVisible(_hasFocus && _editor.hasSelection());
    _caret->setVisible(_hasFocus && !_editor.hasSelection());
    _caret->setColor(_style.color);
    _caret->setAlpha(1);
}

} // namespace platform
