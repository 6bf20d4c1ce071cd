#pragma once

#include "platform/controls/Pressable.h"

namespace platform {

class RadioGroup;
class Skin;

// A round button that a tap turns on. It dispatches Event::CHANGE whenever it turns on or off.
class RadioButton : public Pressable {
public:
    // The buttons of a group share it.
    explicit RadioButton(std::shared_ptr<RadioGroup> group);
    ~RadioButton() override;

    bool isSelected() const;
    void setSelected(bool isSelected);

private:
    friend class RadioGroup;

    Point measure() const override;
    void layOut() override;
    void showPressed(bool isPressed) override;
    void trigger() override;
    void onDispose() override;
    void selectionChanged();

    std::shared_ptr<RadioGroup> _group;
    std::shared_ptr<Skin> _well;
    std::shared_ptr<Skin> _dot;
};

} // namespace platform
