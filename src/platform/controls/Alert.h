#pragma once

#include "platform/display/Sprite.h"

#include <functional>
#include <vector>

namespace platform {

class PushButton;

struct AlertButton {
    std::string label;
    // Runs after the alert has closed.
    std::function<void()> action = {};
};

// A modal message in the middle of the stage: a title, a text and a row of buttons, each of which closes
// it. The stage owns it, above the root and earlier alerts. It needs nothing but the display engine, and
// it lays itself out again when the stage is resized.
class Alert : public Sprite {
public:
    // With an owner, the alert closes when the owner leaves the stage.
    static std::shared_ptr<Alert> show(std::string title, std::string message,
                                       std::vector<AlertButton> buttons = {}, DisplayObject* owner = nullptr);
    // The alerts that are showing, the topmost last.
    static std::vector<std::shared_ptr<Alert>> showing();

    Alert(std::string title, std::string message, std::vector<AlertButton> buttons);

    const std::string& title() const { return _title; }
    const std::string& message() const { return _message; }
    const std::vector<std::shared_ptr<PushButton>>& buttons() const { return _buttons; }

    // Runs no button's action.
    void close() { dispose(); }

private:
    void build();
    std::shared_ptr<DisplayObject> makeButtonRow();
    void fadeIn();

    std::string _title;
    std::string _message;
    std::vector<AlertButton> _choices;
    std::vector<std::shared_ptr<PushButton>> _buttons;
};

} // namespace platform
