/*
 * Turns doubles into text and into ints without undefined casts.
 */
#include "platform/runtime/Numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {

std::string formatNumber(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals 0 too, so it gives "0" and not "-0".
    return number == 0 ? "0" : fmt::format("{}", number);
}

int truncateToInt(double number) {
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

int roundToInt(double number) {
    // 2.5 gives 3, and -2.5 gives -2.
    return truncateToInt(std::floor(number + 0.5));
}

} // namespace platform
