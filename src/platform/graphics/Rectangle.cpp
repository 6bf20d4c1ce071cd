/*
 * Compares, combines and rounds rectangles by their edges.
 */
#include "platform/graphics/Rectangle.h"

#include <algorithm>

namespace platform {

bool Rectangle::contains(const Rectangle& other) const {
    // Shared edges count as inside.
    return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
}

Rectangle Rectangle::intersection(const Rectangle& other) const {
    const Rectangle shared = fromEdges(std::max(x, other.x), std::max(y, other.y),
                                       std::min(right(), other.right()), std::min(bottom(), other.bottom()));
    // Rectangles that do not meet would give crossed edges, such as left 10 and right 5; the
    // default rectangle replaces them.
    return shared.isEmpty() ? Rectangle{} : shared;
}

Rectangle Rectangle::united(const Rectangle& other) const {
    // An empty rectangle's position must not stretch the result, so a union can be built up from
    // an empty start.
    if (isEmpty())
        return other;
    if (other.isEmpty())
        return *this;
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
}

// 1.2 to 3.5 becomes 1 to 4.
Rectangle Rectangle::roundedOut() const {
    return fromEdges(std::floor(x), std::floor(y), std::ceil(right()), std::ceil(bottom()));
}

} // namespace platform
