/*
 * Limits touches to the rectangle from 0, 0 to the stage size, and answers with the stage itself
 * where no child is hit.
 */
#include "platform/display/Stage.h"

namespace platform {

Stage::Stage(double width, double height) : _size{width, height} {}

DisplayObject* Stage::hitTestContent(Point localPoint) {
    if (!Rectangle{0, 0, _size.x, _size.y}.contains(localPoint))
        return nullptr;
    DisplayObject* hit = Sprite::hitTestContent(localPoint);
    return hit != nullptr ? hit : this;
}

} // namespace platform
