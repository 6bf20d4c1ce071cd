/*
 * Shows a dot in a well while the shared group names this button as the selected one; the button
 * keeps no flag of its own. A tap or setSelected goes to the group, which calls selectionChanged
 * on the button turned off and then on the one turned on. That call updates the dot before it
 * dispatches the change.
 */
#include "platform/controls/RadioButton.h"

#include "platform/controls/RadioGroup.h"
#include "platform/controls/Skin.h"
#include "platform/controls/Theme.h"
#include "platform/controls/ThemeSkins.h"

namespace platform {
namespace {

constexpr double DIAMETER = 88;
// On each side, as a fraction of the diameter.
constexpr double DOT_MARGIN = 0.25;

} // namespace

RadioButton::RadioButton(std::shared_ptr<RadioGroup> group)
    : _group(std::move(group)), _well(skins::radioWell()), _dot(skins::radioDot()) {
    addChild(_well);
    addChild(_dot);
    _dot->setVisible(false);
    refresh();
}

RadioButton::~RadioButton() {
    // The group holds a plain pointer to its selected button, which must not outlive the button.
    // For a button that is not selected this does nothing.
    _group->forget(*this);
}

bool RadioButton::isSelected() const {
    return _group->selected() == this;
}

void RadioButton::setSelected(bool isSelected) {
    if (isSelected != this->isSelected() && !isDisposed()) {
        // A listener of the change may destroy this button and its hold on the group, so the local
        // copy keeps the group alive until select returns.
        const auto group = _group;
        group->select(isSelected ? this : nullptr);
    }
}

void RadioButton::selectionChanged() {
    _dot->setVisible(isSelected());
    dispatchEvent(Event(Event::CHANGE));
}

Point RadioButton::measure() const {
    const double diameter = std::round(Theme::scaled(DIAMETER));
    return {diameter, diameter};
}

void RadioButton::layOut() {
    const double margin = std::round(box().height * DOT_MARGIN);
    place(*_well, box());
    place(*_dot, box().inflated(-margin, -margin));
}

void RadioButton::showPressed(bool isPressed) {
    _well->setPressed(isPressed);
}

void RadioButton::trigger() {
    // Selecting comes first, so listeners of the trigger find the new selection. A tap on a button
    // that is already on changes nothing but still triggers.
    setSelected(true);
    Pressable::trigger();
}

void RadioButton::onDispose() {
    _group->forget(*this);
    Pressable::onDispose();
}

} // namespace platform
