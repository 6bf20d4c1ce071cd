#pragma once

#include "platform/runtime/Value.h"

#include <gtest/gtest.h>

namespace platform {

// Makes a failed comparison show the values.
inline void PrintTo(const Value& value, std::ostream* out) { // NOLINT(readability-identifier-naming)
    *out << value.toText();
}

} // namespace platform

namespace support {

// The message of the error that the action throws, for EXPECT_EQ.
template <class Action>
std::string errorOf(const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(nothing was thrown)";
}

} // namespace support
