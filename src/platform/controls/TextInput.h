#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/LineEditor.h"
#include "platform/display/Shell.h"
#include "platform/graphics/TextStyle.h"
#include "platform/runtime/Timer.h"

namespace platform {

class Drawing;
class Quad;
class TextLayout;
class TouchEvent;

// One line of text that the player edits. A touch on it gives it the keyboard, and one anywhere else takes
// the keyboard away. It dispatches Event::CHANGE whenever its text changes.
class TextInput : public Control, public TextReceiver {
public:
    // The player pressed Enter.
    static constexpr EventType<Event> ENTER{"text_input_enter"};

    TextInput();

    const std::string& text() const { return _editor.text(); }
    void setText(const std::string& text);
    // Shown, faintly, while the input is empty and does not have the keyboard.
    const std::string& prompt() const { return _prompt; }
    void setPrompt(std::string prompt);
    // Limits what the player can enter; 0 for no limit.
    void setMaxChars(std::size_t maxChars) { _editor.setMaxChars(maxChars); }

    void setStyle(const TextStyle& style);
    void setAlign(TextAlign align);
    // Stretched behind the text in place of the theme's field; may be null.
    void setBackground(std::shared_ptr<DisplayObject> background);

    bool hasFocus() const { return _hasFocus; }
    void setFocus();
    void clearFocus();

private:
    Point measure() const override;
    void layOut() override;
    void onDispose() override;

    void textTyped(const std::string& text) override;
    bool keyPressed(const Keystroke& keystroke) override;
    void textInputEnded() override;
    bool applyShortcut(std::uint32_t letter);
    bool applyKey(const Keystroke& keystroke);
    void eraseTowards(std::size_t position);

    void input_touch(TouchEvent& event);
    void stage_touch(TouchEvent& event);

    // Shows the editor's state, and dispatches the change if the text is a new one.
    void edited();
    void showText();
    void showCaret();
    Rectangle lineArea() const;

    LineEditor _editor;
    std::string _announcedText;
    std::string _prompt;
    TextStyle _style;
    TextAlign _align = TextAlign::LEFT;
    bool _hasFocus = false;

    std::shared_ptr<const TextLayout> _layout;
    // Where the text's left end lies; it moves out of the control to keep the caret in view.
    Point _origin;
    std::shared_ptr<DisplayObject> _background;
    std::shared_ptr<Sprite> _line;
    std::shared_ptr<Quad> _highlight;
    std::shared_ptr<Quad> _caret;
    std::shared_ptr<Drawing> _glyphs;
    Timer _blink;
    Subscription _stageTouches;
};

} // namespace platform
