/*
 * Holds an up look and an optional down look, both stretched over the skin's box, and shows the
 * one that fits the pressed state.
 */
#include "platform/controls/Skin.h"

#include "platform/display/Image.h"

namespace platform {

// The up look must not be null, as it gives the natural size. That is read from the member because
// the parameter has already been moved from.
Skin::Skin(std::shared_ptr<DisplayObject> up, std::shared_ptr<DisplayObject> down)
    : _up(std::move(up)), _down(std::move(down)), _naturalSize{_up->width(), _up->height()} {
    addChild(_up);
    if (_down)
        addChild(_down);
    setTouchable(false);
    setPressed(false);
    refresh();
}

std::shared_ptr<Skin> Skin::fromTextures(std::shared_ptr<Texture> up, std::shared_ptr<Texture> down) {
    return std::make_shared<Skin>(std::make_shared<Image>(std::move(up)),
                                  down ? std::make_shared<Image>(std::move(down)) : nullptr);
}

void Skin::setPressed(bool isPressed) {
    // Without a down look, the up look stays visible when pressed.
    if (_down) {
        _up->setVisible(!isPressed);
        _down->setVisible(isPressed);
    }
}

void Skin::layOut() {
    for (const auto& look : children())
        place(*look, box());
}

} // namespace platform
