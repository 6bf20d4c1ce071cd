#pragma once

#include "platform/controls/Pressable.h"
#include "platform/controls/Skin.h"

namespace platform {

class Label;

// The button of the controls: a label on the theme's crimson plate, or a skin of the caller's own.
class PushButton : public Pressable {
public:
    explicit PushButton(const std::string& label);
    // Without a label, and as large as the skin.
    explicit PushButton(std::shared_ptr<Skin> skin);

    std::string label() const;

private:
    Point measure() const override { return _naturalSize; }
    void layOut() override;
    void showPressed(bool isPressed) override;

    std::shared_ptr<Skin> _skin;
    std::shared_ptr<Label> _label;
    Point _naturalSize;
};

} // namespace platform
