/*
 * Places items one after another along one axis. measure() and layOut() walk the items in the same
 * way, stepping with after(), and must stay in agreement or the items will not fit the measured
 * box. Adding or disposing items refreshes the group.
 */
#include "platform/controls/LayoutGroup.h"

#include <algorithm>
#include <utility>

namespace platform {

LayoutGroup::LayoutGroup(const Layout& layout) : _layout(layout) {}

void LayoutGroup::addItem(std::shared_ptr<DisplayObject> item) {
    addChild(item);
    _items.push_back(std::move(item));
    refresh();
}

void LayoutGroup::addSpace(double width, double height) {
    const auto space = std::make_shared<Control>();
    space->setSize(width, height);
    addItem(space);
}

void LayoutGroup::disposeItems() {
    // The list is emptied before the first item is disposed, so it never offers disposed items.
    for (const auto& item : std::exchange(_items, {}))
        item->dispose();
    refresh();
}

void LayoutGroup::setBackground(std::shared_ptr<DisplayObject> background) {
    replacePart(_background, std::move(background));
}

Point LayoutGroup::after(Point corner, const Rectangle& item) const {
    const bool isRow = _layout.direction == Layout::Direction::HORIZONTAL;
    return corner + (isRow ? Point{item.width + _layout.gap, 0} : Point{0, item.height + _layout.gap});
}

Point LayoutGroup::measure() const {
    Point corner{_layout.padding.left, _layout.padding.top};
    // The farthest right and bottom edge so far. Items 30 and 50 wide with a gap of 5 and paddings
    // of 10 reach 40, then 95, and measure 105; the gap after the last one is not counted.
    Point reach = corner;
    for (const auto& item : _items) {
        const Rectangle bounds = item->bounds();
        reach = {std::max(reach.x, corner.x + bounds.width), std::max(reach.y, corner.y + bounds.height)};
        corner = after(corner, bounds);
    }
    return reach + Point{_layout.padding.right, _layout.padding.bottom};
}

void LayoutGroup::layOut() {
    if (_background)
        place(*_background, box());
    Point corner{_layout.padding.left, _layout.padding.top};
    for (const auto& item : _items) {
        const Rectangle bounds = item->bounds();
        // Moves by the difference, since an item's bounds need not start at its position: one
        // whose bounds begin 3 left of it ends up 3 right of the corner.
        item->setPosition(item->position() + corner - bounds.topLeft());
        corner = after(corner, bounds);
    }
}

void LayoutGroup::onDispose() {
    _items.clear();
    Control::onDispose();
}

} // namespace platform
