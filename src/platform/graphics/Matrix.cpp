/*
 * Computes the transforms and bounds that take more than a line of arithmetic.
 */
#include "platform/graphics/Matrix.h"

#include <algorithm>

namespace platform {

// A quarter turn takes (1, 0) to (0, 1), which is downwards on the screen.
Matrix Matrix::rotation(double radians) {
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::inverted() const {
    if (!isInvertible())
        return scaling(0, 0);
    // Not zero, subnormal, infinite or NaN after the test above. Scaling by 2 with tx = 6 gives a
    // determinant of 4, and an inverse that scales by 0.5 with tx = -12 / 4 = -3.
    const double det = determinant();
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Rectangle Matrix::transformBounds(const Rectangle& rectangle) const {
    const Point p = transformPoint({rectangle.left(), rectangle.top()});
    const Point q = transformPoint({rectangle.right(), rectangle.top()});
    const Point r = transformPoint({rectangle.left(), rectangle.bottom()});
    const Point s = transformPoint({rectangle.right(), rectangle.bottom()});
    // After a rotation or a flip, any of the corners can be the outermost.
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [top, bottom] = std::minmax({p.y, q.y, r.y, s.y});
    return Rectangle::fromEdges(left, top, right, bottom);
}

} // namespace platform
