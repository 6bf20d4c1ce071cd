#include "platform/controls/RadioGroup.h"

#include "platform/controls/RadioButton.h"

#include <utility>

namespace platform {

void RadioGroup::select(RadioButton* button) {
    RadioButton* previous = std::exchange(_selected, button);
    if (previous)
        previous->selectionChanged();
    // A listener of the previous button may have chosen again.
    if (button && button == _selected)
        button->selectionChanged();
}

void RadioGroup::forget(const RadioButton& button) {
    if (_selected == &button)
        _selected = nullptr;
}

} // namespace platform
