#pragma once

#include "platform/runtime/Value.h"

#include <string>
#include <string_view>

// AMF 3, the format of the stored lists and of the shared-object store. Lists are dense arrays and maps
// are anonymous dynamic objects.
namespace platform::amf3 {

// Throws an Error for a value that nests deeper than MAX_NESTING or has an empty map key, which the
// format cannot hold.
std::string encode(const Value& value);

// Reads the first value, following string, object and trait references. Undefined is read as null, a
// date as its milliseconds, XML and byte arrays as text, and an array with named members as a map.
// Throws an Error for damaged input, and for what a Value cannot hold, such as a cycle.
Value decode(std::string_view bytes);

} // namespace platform::amf3
