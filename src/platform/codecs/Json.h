#pragma once

#include "platform/runtime/Value.h"

#include <string>
#include <string_view>

// JSON text to and from Value. Objects keep the order of their keys.
namespace platform::json {

// Throws an Error for text that is not exactly one JSON value, or that nests deeper than MAX_NESTING.
Value decode(std::string_view text);

// One line. A number that is not finite is written as null.
std::string encode(const Value& value);

} // namespace platform::json
