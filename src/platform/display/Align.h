#pragma once

namespace platform {

enum class HAlign { LEFT, CENTER, RIGHT };
enum class VAlign { TOP, CENTER, BOTTOM };

// How far along a side an alignment lies: 0, 0.5 or 1.
constexpr double fractionOf(HAlign align) {
    return align == HAlign::LEFT ? 0 : align == HAlign::CENTER ? 0.5 : 1;
}
constexpr double fractionOf(VAlign align) {
    return align == VAlign::TOP ? 0 : align == VAlign::CENTER ? 0.5 : 1;
}

} // namespace platform
