#pragma once

#include "platform/graphics/Point.h"

namespace platform {

// An upright rectangle. It holds its left and top edges but not its right and bottom ones.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rectangle fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return !(width > 0 && height > 0); }

    bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
    bool contains(const Rectangle& other) const;
    bool intersects(const Rectangle& other) const { return !intersection(other).isEmpty(); }

    // All zero when the two do not overlap.
    Rectangle intersection(const Rectangle& other) const;
    // The smallest rectangle around both; an empty one adds nothing.
    Rectangle united(const Rectangle& other) const;
    // Grown by dx on the left and on the right, and by dy at the top and at the bottom.
    Rectangle inflated(double dx, double dy) const {
        return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
    }
    Rectangle translated(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
    // The smallest rectangle with whole-number edges around this one.
    Rectangle roundedOut() const;

    bool operator==(const Rectangle&) const = default;
};

} // namespace platform
