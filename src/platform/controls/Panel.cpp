/*
 * Stacks the items in a vertical column inside the scrolling content, while header and background
 * are placed outside it and do not move with it.
 */
#include "platform/controls/Panel.h"

#include "platform/controls/LayoutGroup.h"

#include <algorithm>

namespace platform {

Panel::Panel() : _column(content().add<LayoutGroup>(Layout{.direction = Layout::Direction::VERTICAL})) {}

const Sprite::Children& Panel::items() const {
    return _column->items();
}

void Panel::setItems(const Children& items) {
    _column->disposeItems();
    for (const auto& item : items)
        _column->addItem(item);
    refresh();
}

void Panel::setHeader(std::shared_ptr<DisplayObject> header) {
    // With a background present the header goes in at 1 instead of 0, so that the background stays
    // behind it.
    replacePart(_header, std::move(header), _background ? 1 : 0);
}

void Panel::setBackground(std::shared_ptr<DisplayObject> background) {
    replacePart(_background, std::move(background));
}

double Panel::headerHeight() const {
    return _header ? _header->height() : 0;
}

Point Panel::measure() const {
    return {_column->width(), headerHeight() + _column->height()};
}

void Panel::layOut() {
    if (_background)
        place(*_background, box());
    // Capping the top at the box's height keeps the view from getting a negative one: a header of
    // 300 in a box of 200 leaves a view from 200 to 200.
    const double top = std::min(headerHeight(), box().height);
    setView(Rectangle::fromEdges(0, top, box().width, box().height), _column->height());
}

} // namespace platform
