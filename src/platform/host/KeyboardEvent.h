#pragma once

#include "platform/display/Keystroke.h"
#include "platform/runtime/Event.h"

namespace platform {

// A key press that no text input has used. Unless its default is prevented, the back key sends the
// application to the background.
class KeyboardEvent : public Event {
public:
    static constexpr EventType<KeyboardEvent> KEY_DOWN{"key_down"};

    explicit KeyboardEvent(std::uint32_t code) : Event(KEY_DOWN), keyCode(code) {}

    const std::uint32_t keyCode;
};

} // namespace platform
