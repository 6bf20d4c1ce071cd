#pragma once

#include "platform/controls/Control.h"

namespace platform {

struct Padding {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct Layout {
    enum class Direction { HORIZONTAL, VERTICAL };

    Direction direction = Direction::HORIZONTAL;
    double gap = 0;
    Padding padding = {};
};

// Lines its items up in a row or a column, from the top left corner, by the size that each has when an
// item is added. It is as large as they need unless it is given a size.
class LayoutGroup : public Control {
public:
    explicit LayoutGroup(const Layout& layout = {});

    const Children& items() const { return _items; }
    void addItem(std::shared_ptr<DisplayObject> item);
    // An item that is only empty space.
    void addSpace(double width, double height);
    void disposeItems();

    // Stretched behind the items; may be null.
    const std::shared_ptr<DisplayObject>& background() const { return _background; }
    void setBackground(std::shared_ptr<DisplayObject> background);

protected:
    Point measure() const override;
    void layOut() override;
    void onDispose() override;

private:
    // Where the item after one of that size goes.
    Point after(Point corner, const Rectangle& item) const;

    Layout _layout;
    Children _items;
    std::shared_ptr<DisplayObject> _background;
};

} // namespace platform
