#pragma once

#include "platform/runtime/Value.h"

#include <string>
#include <string_view>

// The older MessagePack format, in which text and bytes alike travel as "raw": there are no str 8, bin
// or ext forms. Whole numbers of the signed 32-bit range are written as integers, all others as float 64.
namespace platform::message_pack {

// Throws an Error for a value that nests deeper than MAX_NESTING.
std::string encode(const Value& value);

// Reads the first value and ignores whatever follows it. 64-bit integers are read as NaN, and map keys
// are turned into text. Throws an Error for bytes that do not begin with one whole value.
Value decode(std::string_view bytes);

// The same, but it also throws beyond that many values, counting keys and whatever is nested. A value may
// take one byte to send and a hundred to hold, so a limit on the bytes says little about the work.
Value decodeAtMost(std::size_t maxValues, std::string_view bytes);

} // namespace platform::message_pack
