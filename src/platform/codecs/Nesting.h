#pragma once

#include "platform/runtime/Error.h"

namespace platform {

// How many lists, maps or elements may lie inside each other. The codecs recurse, so without a limit a
// few kilobytes of input could overflow the stack.
constexpr int MAX_NESTING = 64;

// The depth inside a container that itself lies at `depth`, 0 being the top.
inline int nestedIn(int depth) {
    if (depth >= MAX_NESTING)
        throw Error("Values are nested too deeply.");
    return depth + 1;
}

} // namespace platform
