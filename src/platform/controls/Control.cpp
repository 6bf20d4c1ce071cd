/*
 * Decides a control's size and when its parts are arranged. The setters record a given side and
 * call refresh(), which fills in any other side from measure() and then calls layOut().
 */
#include "platform/controls/Control.h"

namespace platform {

void Control::setWidth(double width) {
    if (_givenWidth != width) {
        _givenWidth = width;
        refresh();
    }
}

void Control::setHeight(double height) {
    if (_givenHeight != height) {
        _givenHeight = height;
        refresh();
    }
}

void Control::refresh() {
    if (isDisposed())
        return;
    const Point natural = _givenWidth && _givenHeight ? Point{} : measure();
    // The layout follows even when the size stays the same, since the content may have changed.
    change(_size, {_givenWidth.value_or(natural.x), _givenHeight.value_or(natural.y)});
    layOut();
}

void Control::place(DisplayObject& part, const Rectangle& area) {
    part.setSize(area.width, area.height);
    part.setPosition(area.topLeft());
}

DisplayObject* Control::hitTestContent(Point localPoint) {
    // Parts that stick out of the box cannot be hit; inside it, a point that meets no part hits
    // the control itself.
    if (!box().contains(localPoint))
        return nullptr;
    DisplayObject* part = Sprite::hitTestContent(localPoint);
    return part ? part : this;
}

} // namespace platform
