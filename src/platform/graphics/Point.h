#pragma once

#include <cmath>

namespace platform {

// A position or a displacement in the plane; y grows downwards.
struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::hypot(x, y); }

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

} // namespace platform
