#pragma once

#include "platform/controls/Scroller.h"

namespace platform {

class LayoutGroup;

// A scrolling column of items, with an optional header that stays above them and a background behind both.
class Panel : public Scroller {
public:
    Panel();

    const Children& items() const;
    // Replaces and disposes the present items; the scroll position stays where the new ones allow it.
    void setItems(const Children& items);

    // The header keeps its own size. Both may be null.
    void setHeader(std::shared_ptr<DisplayObject> header);
    void setBackground(std::shared_ptr<DisplayObject> background);

private:
    Point measure() const override;
    void layOut() override;
    double headerHeight() const;

    std::shared_ptr<LayoutGroup> _column;
    std::shared_ptr<DisplayObject> _header;
    std::shared_ptr<DisplayObject> _background;
};

} // namespace platform
