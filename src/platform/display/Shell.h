#pragma once

#include "platform/display/Keystroke.h"

#include <memory>
#include <string>

namespace platform {

// Something on the stage into which the player types.
class TextReceiver {
public:
    virtual void textTyped(const std::string& text) = 0;
    // False leaves the key to the application.
    virtual bool keyPressed(const Keystroke& keystroke) = 0;
    virtual void textInputEnded() = 0;

protected:
    ~TextReceiver() = default;
};

// What the things on the stage may ask of the system around them: the keyboard, the clipboard and the
// browser. The host implements it.
class Shell {
public:
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // Throws when there is no host.
    static Shell& current();

    // Typing goes to the receiver until the input is ended or another one begins.
    virtual void beginTextInput(std::weak_ptr<TextReceiver> receiver) = 0;
    virtual void endTextInput() = 0;

    virtual std::string clipboardText() const = 0;
    virtual void setClipboardText(const std::string& text) = 0;

    // Hands an http, https or mailto address to the system. False for any other address, and when the
    // system has nothing to open it with.
    virtual bool openLink(const std::string& address) = 0;

protected:
    Shell();
    ~Shell();
};

} // namespace platform
