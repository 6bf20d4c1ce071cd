/*
 * Shows two skins as one bar by clipping and not by resizing. Each skin fills the box inside a
 * sprite of its own, and the sprites' clips meet at the divide. Moving the divide uncovers one
 * skin as it hides the other.
 */
#include "platform/controls/Track.h"

#include "platform/controls/ThemeSkins.h"

namespace platform {

Track::Track() : Track(skins::filledTrack(), skins::emptyTrack()) {}

Track::Track(std::shared_ptr<Skin> left, std::shared_ptr<Skin> right)
    : _left(std::move(left)), _right(std::move(right)) {
    add<Sprite>()->addChild(_left);
    add<Sprite>()->addChild(_right);
    setTouchable(false);
}

void Track::setDivide(double x) {
    _divide = x;
    refresh();
}

void Track::setPressed(bool isPressed) {
    _left->setPressed(isPressed);
    _right->setPressed(isPressed);
}

void Track::layOut() {
    place(*_left, box());
    place(*_right, box());
    // The outer clip edges lie one pixel beyond the box, so only the divide cuts into it.
    const Rectangle all = box().inflated(1, 1);
    _left->parent()->setClipRect(Rectangle::fromEdges(all.left(), all.top(), _divide, all.bottom()));
    _right->parent()->setClipRect(Rectangle::fromEdges(_divide, all.top(), all.right(), all.bottom()));
}

} // namespace platform
