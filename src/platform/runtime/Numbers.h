#pragma once

#include <string>

namespace platform {

// The shortest decimal text that reads back as the number; whole numbers have no fraction. The others are
// "NaN", "Infinity" and "-Infinity".
std::string formatNumber(double number);

// Cuts toward zero. Unlike a cast it is defined for every number: it stops at the ends of the range, and
// NaN gives 0.
int truncateToInt(double number);

// The nearest whole number, halves going up.
int roundToInt(double number);

} // namespace platform
