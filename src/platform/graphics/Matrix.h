#pragma once

#include "platform/graphics/Rectangle.h"

namespace platform {

// An affine transform: (x, y) goes to (a x + c y + tx, b x + d y + ty). The default is the identity.
// Transforms chain in the order in which they apply: Matrix::scaling(2, 2).then(Matrix::translation(5, 0)).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Clockwise on the screen.
    static Matrix rotation(double radians);

    // This transform, followed by the next.
    Matrix then(const Matrix& next) const {
        return {a * next.a + b * next.c,
                a * next.b + b * next.d,
                c * next.a + d * next.c,
                c * next.b + d * next.d,
                tx * next.a + ty * next.c + next.tx,
                tx * next.b + ty * next.d + next.ty};
    }

    double determinant() const { return a * d - b * c; }
    bool isInvertible() const { return std::isnormal(determinant()); }
    // Without an inverse, the result sends every point to the origin.
    Matrix inverted() const;

    Point transformPoint(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    // The upright rectangle around the four transformed corners.
    Rectangle transformBounds(const Rectangle& rectangle) const;

    bool operator==(const Matrix&) const = default;
};

} // namespace platform
