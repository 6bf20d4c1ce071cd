#pragma once

namespace platform {

class RadioButton;

// Radio buttons of which at most one is on; all may be off. Its buttons own it.
class RadioGroup {
public:
    // Null when all are off.
    RadioButton* selected() const { return _selected; }

private:
    friend class RadioButton;

    void select(RadioButton* button);
    void forget(const RadioButton& button);

    RadioButton* _selected = nullptr;
};

} // namespace platform
