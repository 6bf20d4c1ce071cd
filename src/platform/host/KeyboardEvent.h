#pragma once

#include "platform/display/Keystroke.h"
#include "platform/runtime/Event.h"

namespace platform {

// A key press that no text input has used.
class KeyboardEvent : public Event {
public:
    static constexpr EventType<KeyboardEvent> KEY_DOWN{"key_down"};

    explicit KeyboardEvent(const Keystroke& keystroke) : Event(KEY_DOWN), keyCode(keystroke.code) {}

    // Keeps the host from its own reaction: the back key sends the application to the background.
    void preventDefault() { _isDefaultPrevented = true; }
    bool isDefaultPrevented() const { return _isDefaultPrevented; }

    const std::uint32_t keyCode;

private:
    bool _isDefaultPrevented = false;
};

} // namespace platform
