/*
 * Lays a skin over the button's whole box, with an optional label above it; the natural size is
 * fixed at construction and later layouts only read it.
 */
#include "platform/controls/PushButton.h"

#include "platform/controls/Label.h"
#include "platform/controls/Theme.h"
#include "platform/controls/ThemeSkins.h"

#include <algorithm>

namespace platform {
namespace {

constexpr double FONT_SIZE = 58;
constexpr double HEIGHT = 124;
constexpr double MIN_WIDTH = 380;
constexpr double LABEL_MARGIN = 56;
constexpr double MIN_LABEL_MARGIN = 20;

} // namespace

PushButton::PushButton(const std::string& label) : PushButton(skins::button()) {
    _label = add<Label>(label, Theme::current().headingStyle(FONT_SIZE, Theme::IVORY));
    // The label gets a margin on both sides, but the button is never narrower than the minimum: at
    // a scale of 1, a label of 200 gives 312 and so 380, while one of 400 gives 512.
    _naturalSize = {std::max(Theme::scaled(MIN_WIDTH), _label->width() + 2 * Theme::scaled(LABEL_MARGIN)),
                    Theme::scaled(HEIGHT)};
    refresh();
}

// The size is read before the body moves the skin away. The skin must not be null.
PushButton::PushButton(std::shared_ptr<Skin> skin) : _naturalSize{skin->width(), skin->height()} {
    replacePart(_skin, std::move(skin));
}

std::string PushButton::label() const {
    return _label ? _label->text() : "";
}

void PushButton::layOut() {
    place(*_skin, box());
    if (_label)
        place(*_label, box().inflated(-Theme::scaled(MIN_LABEL_MARGIN), 0));
}

void PushButton::showPressed(bool isPressed) {
    _skin->setPressed(isPressed);
    if (_label)
        _label->setY(isPressed ? std::round(Theme::scaled(skins::PRESS_DEPTH)) : 0);
}

} // namespace platform
