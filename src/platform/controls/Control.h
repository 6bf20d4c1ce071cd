#pragma once

#include "platform/display/Sprite.h"

#include <optional>

namespace platform {

// The base of the controls: a container with a size of its own, in screen pixels. Setting the width or
// height lays it out again instead of scaling it; a side that was never set follows the content.
class Control : public Sprite {
public:
    void setWidth(double width) override;
    void setHeight(double height) override;

    Rectangle boundsUnder(const Matrix& matrix) const override { return matrix.transformBounds(box()); }

protected:
    // The control's area in its own coordinates.
    Rectangle box() const { return {0, 0, _size.x, _size.y}; }
    const std::optional<double>& givenWidth() const { return _givenWidth; }

    // Measures and lays out again. A subclass calls it at the end of its constructor and after changes.
    void refresh();
    virtual Point measure() const { return {}; }
    // Fits the parts into box().
    virtual void layOut() {}

    // Puts `next` at a depth among the children in place of `part`, which is disposed. Both may be null.
    template <class T>
    void replacePart(std::shared_ptr<T>& part, std::shared_ptr<T> next, int index = 0) {
        if (part)
            part->dispose();
        part = std::move(next);
        if (part)
            addChildAt(part, index);
        refresh();
    }
    static void place(DisplayObject& part, const Rectangle& area);

    DisplayObject* hitTestContent(Point localPoint) override;

private:
    std::optional<double> _givenWidth;
    std::optional<double> _givenHeight;
    Point _size;
};

} // namespace platform
